// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform_scheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QtPlugin>
Q_IMPORT_PLUGIN(SwitchableThemePlugin)
#endif

void use_switchable_platform_theme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    qputenv("QT_QPA_PLATFORMTHEME", "corvane-switchable");
#endif
}

bool platform_scheme_switchable()
{
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) || QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
}

bool set_platform_scheme(PlatformScheme scheme)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const Qt::ColorScheme wanted = scheme == PlatformScheme::Dark ? Qt::ColorScheme::Dark
        : scheme == PlatformScheme::Light                         ? Qt::ColorScheme::Light
                                                                  : Qt::ColorScheme::Unknown;
    QGuiApplication::styleHints()->setColorScheme(wanted);
    return QGuiApplication::styleHints()->colorScheme() == wanted;
#elif QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Light text on a dark window, as a dark desktop palette has it; the
    // style's own palette stands for a light or undetermined desktop.
    QPalette palette = QApplication::style()->standardPalette();
    if (scheme == PlatformScheme::Dark) {
        palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        palette.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    }
    QApplication::setPalette(palette);
    // A desktop's switch then reaches every window as a theme change.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window, &change);
    }
    const QPalette now = QGuiApplication::palette();
    const bool dark = now.color(QPalette::Window).lightness() < now.color(QPalette::WindowText).lightness();
    return dark == (scheme == PlatformScheme::Dark);
#else
    Q_UNUSED(scheme);
    return false;
#endif
}
