// SPDX-License-Identifier: GPL-3.0-or-later
// A platform theme for the tests whose light/dark scheme can be switched
// with QStyleHints::setColorScheme (Qt 6.8 on). The offscreen platform's own
// theme ignores such requests, so nothing could drive colorSchemeChanged.
// Loaded as a static plugin under the key "corvane-switchable".

#include <QStringList>
#include <QVariant>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

class SwitchableTheme final : public QPlatformTheme
{
public:
    Qt::ColorScheme colorScheme() const override { return scheme; }

    void requestColorScheme(Qt::ColorScheme requested) override
    {
        if (requested == scheme)
            return;
        scheme = requested;
        // Delivered at once, as the desktop's own change notice would be
        // once the event loop ran: the caller sees the new scheme on return.
        QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    }

    QVariant themeHint(ThemeHint hint) const override
    {
        // The offscreen platform's style, so only the scheme differs.
        if (hint == StyleNames)
            return QStringList{QStringLiteral("Fusion")};
        return QPlatformTheme::themeHint(hint);
    }

private:
    Qt::ColorScheme scheme = Qt::ColorScheme::Unknown;
};

} // namespace

class SwitchableThemePlugin final : public QPlatformThemePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "platform_theme_plugin.json")

public:
    // The factory's contract: the caller (QGuiApplication) owns the theme.
    QPlatformTheme* create(const QString& key, const QStringList&) override
    {
        if (key.compare(QLatin1String("corvane-switchable"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new SwitchableTheme;
    }
};

#include "platform_theme_plugin.moc"
