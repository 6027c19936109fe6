/*
 * Forwards texts to one process-wide pair of functions, which setPrompts replaces together, so a
 * member left null drops the one installed earlier.
 */
#include "platform/win/Prompts.h"

namespace win {

namespace {

Prompts g_prompts;

} // namespace

void setPrompts(const Prompts& prompts) {
    g_prompts = prompts;
}

void promptError(const QString& text) {
    if (g_prompts.error != nullptr)
        g_prompts.error(text);
}

bool promptQuestion(const QString& title, const QString& text) {
    return g_prompts.question != nullptr && g_prompts.question(title, text);
}

} // namespace win
