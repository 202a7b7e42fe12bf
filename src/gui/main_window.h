// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/dialog_provider.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class ConfigManager;
class CustomSplitter;
class FileManager;
class LanguageManager;
class ProgressDelegate;
class ServerManager;
class TaskbarManager;
class ThemeManager;
class UIManager;
class ZoomableTreeWidget;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextEdit;

// The program's only window: owns the managers and the widget handles they
// reach each other through, and writes the activity log.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // `base_dir` holds config.json and presets/; empty means
    // application_base_directory() (tests pass a temporary folder).
    explicit MainWindow(const QString& base_dir = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // "=== Log {local date-time} ===" for a moment given in microseconds since the epoch.
    static QString log_file_header(qint64 microseconds_since_epoch);
    // icons/icon.png from the working folder where there is one, else the
    // built-in icon.
    static QIcon application_icon();

    // Managers.
    std::unique_ptr<ConfigManager> config;
    std::unique_ptr<LanguageManager> language_manager;
    std::unique_ptr<ThemeManager> theme_manager;
    std::unique_ptr<UIManager> ui_manager;
    std::unique_ptr<FileManager> file_manager;
    std::unique_ptr<ServerManager> server_manager;
    std::unique_ptr<TaskbarManager> taskbar_manager;
    std::unique_ptr<DialogProvider> dialogs;

    // Widget handles; the widgets belong to the window through Qt's parent chain.
    CustomSplitter* splitter = nullptr;
    QPushButton* add_files_btn = nullptr;
    QPushButton* add_folder_btn = nullptr;
    QPushButton* clear_list_btn = nullptr;
    QLineEdit* search_box = nullptr;
    QPushButton* search_clear_btn = nullptr;
    QPushButton* start_server_btn = nullptr;
    QLabel* server_label = nullptr;
    ZoomableTreeWidget* file_tree = nullptr;
    ProgressDelegate* progress_delegate = nullptr;
    QCheckBox* header_checkbox = nullptr;
    QComboBox* mode_combo = nullptr;
    QLabel* ip_label = nullptr;
    QLabel* file_count_label = nullptr;
    QLabel* current_file_label = nullptr;
    QProgressBar* current_progress = nullptr;
    QLabel* overall_label = nullptr;
    QLabel* eta_label = nullptr;
    QProgressBar* overall_progress = nullptr;
    QLabel* speed_label = nullptr;
    QLabel* session_time_label = nullptr;
    QTextEdit* log_text = nullptr;
    QLabel* connection_status = nullptr;
    QMenu* presets_menu = nullptr;
    QMenu* manage_presets_menu = nullptr;
    QMenu* language_menu = nullptr;
    QActionGroup* language_actions = nullptr; // each action's data is its choice ("auto", "en", "de", ...)

    // The mode box's item data.
    static inline const QString USB_MODE = QStringLiteral("usb");
    static inline const QString HTTP_MODE = QStringLiteral("http");
    bool http_mode() const;

    // What closing does once nobody objects: ends a running session and
    // writes the window's state to the settings. Also the answer to a
    // logout's or a service manager's SIGTERM.
    void shut_down();

    // The start button's caption, also its tooltip and accessible name,
    // made again in the new language when the language changes.
    void set_server_caption(std::function<QString()> caption);
    // Shows `make()` in `label` and makes it again when the language changes,
    // for the texts that carry state (a count, a connection, a caption). A
    // text later set some other way is left alone.
    void show_text(QLabel* label, std::function<QString()> make);

    // The language: `choice` is "auto" (the system's) or a language code. It
    // takes effect at once and is kept in the settings.
    void set_language(const QString& choice);
    // Every text of the window in the language of the moment; log lines
    // already written stay as they were written.
    void retranslate();
    // Widens the Status column where the language of the moment needs it.
    void fit_status_column();

    void log(const QString& level, const QString& message);
    void clear_log();
    void show_about();
    // The About box: name and version, the licence, and those of the
    // libraries the program links.
    static QString about_text();

    // Forwarding command slots.
    void add_files();
    void add_folder();
    void clear_file_list();
    void save_file_list_as_batch();
    void save_preset();
    void load_preset();
    void delete_preset();
    void toggle_server();

    void handle_external_files(const QString& message);
    void on_search_text_changed(const QString& text);
    void clear_search();
    void on_header_checkbox_changed(int state);
    void on_item_checked();
    void show_context_menu(const QPoint& position);
    void remove_selected_files();
    void update_presets_menu();
    void on_mode_changed(int index);
    void apply_theme(const QString& mode);
    void on_system_theme_changed();
    void update_splitter_handles();

    void init_ui();
    void restore_geometry();
    void restore_splitter_sizes();
    void restore_zoom_level();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void bring_forward();
    void _init_log_file();

    void update_language_menu();

    bool _updating_header_checkbox = false;
    struct LiveText
    {
        std::function<QString()> make;
        QString shown;
    };
    QHash<QLabel*, LiveText> m_live_texts;
    std::function<QString()> m_server_caption;
};
