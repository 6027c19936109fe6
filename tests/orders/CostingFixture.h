#pragma once
// Items for the costing sheet and its workbook, built by hand: a door of groups 1 to 5 with its
// priced lines last (as the door calculator writes them) and a roller shutter of priced lines.
#include "orders/OrderItem.h"

#include <initializer_list>

struct CostingLineRow {
    const char* code;
    double qunt = 0;
    int quantity = 0;
    double price = 0;
    double margin = 0;
    double waste = 0;
    int group = 0;
    double weight = 0;
    int calc = 0;
    int calcPW = 0;
    int calcBPW = 0;
};

// Line places 1, 2, ... in the given order; a row with an empty code leaves its place empty. The
// article number is the code with "-al", the name "Назва " + code, the unit "шт".
orders::ItemBuffers costingItem(std::initializer_list<CostingLineRow> rows);

inline const char* const CostingDoorText = "Гаражні ворота Brevask, 2500x2125/гофра, ручний";
inline const char* const CostingRollerText = "Ролета захисна, 1000x1000, ПД-45, білий, ручний";

// Panels 115,000 (two lines), tracks 35,700, springs 122,210, locks 120,000, other 1,000 (from
// 0,9999); then the priced lines 1080,000 and 100,000.
orders::ItemBuffers costingDoor();
// Three priced lines of 2,0004 each: every one shows 2,000, their exact sum is 6,0012.
orders::ItemBuffers costingRoller();
