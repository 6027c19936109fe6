#pragma once
// Why OK refuses a door with a field left empty, where the door's figures, a limit or the
// catalogue say why: the box names the reason after the required-fields warning.
#include "garagedoors/GdRules.h"

#include <optional>

namespace gd {

class GdCatalogue;

// The reason a field OK needs is empty: no door type for the height, no panel, colour or surface
// in the catalogue, no panel set or drum for the door, the high lift's HL outside its range, the
// panoramic sections without one of the set's panels made of aluminium. None where the user just
// left a size empty. Throws what the catalogue throws.
std::optional<QString> emptyFieldReason(const GdFormState& s, GdCatalogue& catalogue);

// OK's refusal as the box shows it (okRefusal, the required-fields warning followed by its
// reason on a line of its own); none when the door may be calculated.
std::optional<QString> okRefusalText(const GdFormState& s, GdCatalogue& catalogue);

} // namespace gd
