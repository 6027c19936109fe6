#pragma once
// What the code below the windows tells or asks the user when no window waits for its result (a
// commit that failed on its own, a connection the server dropped). The dialogs install the boxes
// that show it; until then nothing is shown and every question is answered no.
#include <QString>

namespace win {

struct Prompts {
    // An error box with an OK button.
    void (*error)(const QString& text) = nullptr;
    // A question with Yes and No; true for Yes.
    bool (*question)(const QString& title, const QString& text) = nullptr;
};

// Installs the boxes; a member left empty shows nothing.
void setPrompts(const Prompts& prompts);

void promptError(const QString& text);
bool promptQuestion(const QString& title, const QString& text);

} // namespace win
