#pragma once
// How the door panels' kit codes are made, which the door calculator looks up and the door-panel
// colour editor names in its refusals: "PNL ", the panel type's first letter, then the surface
// code and the height ("PNL QWG 500").
#include <QString>

inline QString panelKitStem(const QString& panelType) {
    return QStringLiteral("PNL ") + panelType.left(1);
}
