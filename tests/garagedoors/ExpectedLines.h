#pragma once
// A door item's component lines checked against a full list written from the rule tables.
#include "orders/OrderItem.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// One expected line: code (a trailing "*" matches by prefix), quantity, group / calc / calcPW /
// calcBPW, and the length (negative: not checked).
struct ExpectedLine {
    const char* code;
    int quantity;
    int group, calc, calcPW, calcBPW;
    double qunt = -1;
};

// The item's lines from place 1 are exactly the expected ones, in order, with nothing behind.
inline void expectLines(const orders::ItemBuffers& item, std::initializer_list<ExpectedLine> expected,
                        const char* door) {
    int place = 1;
    for (const ExpectedLine& e : expected) {
        const orders::TOrderCalcLine& line = item.line(place);
        const QString code = u8(e.code);
        const std::string at = std::string(door) + ", line " + std::to_string(place) + " " + e.code;
        if (code.endsWith(QLatin1Char('*')))
            EXPECT_TRUE(line.code.startsWith(code.chopped(1))) << at << ": " << line.code.toStdString();
        else
            EXPECT_EQ(line.code, code) << at;
        EXPECT_EQ(line.number, place) << at;
        EXPECT_EQ(line.quantity, e.quantity) << at;
        EXPECT_EQ(line.group, e.group) << at;
        EXPECT_EQ(line.calc, e.calc) << at;
        EXPECT_EQ(line.calcPW, e.calcPW) << at;
        EXPECT_EQ(line.calcBPW, e.calcBPW) << at;
        if (e.qunt >= 0) {
            EXPECT_NEAR(line.qunt, e.qunt, 1e-9) << at;
        }
        ++place;
    }
    EXPECT_EQ(item.line(place).code, QString()) << door << ": nothing after line " << place - 1;
}
