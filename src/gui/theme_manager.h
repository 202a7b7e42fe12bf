// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// The light and dark style sheets, drawn over the Fusion style.
class ThemeManager final
{
public:
    static const QString LIGHT_THEME;
    static const QString DARK_THEME;

    ThemeManager();

    // The sheet stored under the name; the light sheet for any other name.
    QString get_theme(const QString& name) const;
    // "dark" when the platform's colour scheme is dark, else "light".
    QString get_system_theme() const;

    QHash<QString, QString> themes;
};
