// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ui_manager.h"

#include "gui/language_manager.h"
#include "gui/main_window.h"
#include "gui/server_operations.h"
#include "gui/widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Handles carry their own name, so tests and accessibility tools find them.
template <typename W>
W* named(W* widget, const char* name)
{
    // Returns the same pointer with its own type, so a widget can be created, named and stored in
    // a window member in one expression.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* small_caption(QWidget* parent)
{
    // The label starts without words; the caller supplies them. Its own sheet sets only the font
    // size, so the colours still come from the theme.
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size: 10px;"));
    return label;
}

} // namespace

// Only a reference is kept, and the stored text closures point at the window's widgets, so the
// window has to outlive any use of this object.
UIManager::UIManager(MainWindow& window) : main_window(window) { }

// Runs the closure at once, so the text is right from the start, and keeps it for retranslate.
// Whatever the closure touches must therefore exist before the call. The closure runs before it is
// moved into the list, because a moved-from std::function can no longer be relied on.
void UIManager::bind(std::function<void()> apply)
{
    apply();
    m_texts.push_back(std::move(apply));
}

// Replays the closures in the order they were bound, which changes the words without rebuilding a
// widget. tr looks words up when it is called, so the new translator must be installed first. A
// closure must not call bind, since growing the list during this loop could invalidate it.
void UIManager::retranslate()
{
    for (const auto& apply : m_texts)
        apply();
}

// The title is kept as a pointer and translated on each replay, so pass a string literal. Callers
// wrap it in QT_TR_NOOP, which lets the translation tools find it although tr sees only a variable
// here.
QMenu* UIManager::add_menu(QMenuBar* bar, const char* title)
{
    QMenu* menu = bar->addMenu(QString());
    bind([menu, title] { menu->setTitle(tr(title)); });
    return menu;
}

// The same for a submenu, which opens from an entry in its parent menu.
QMenu* UIManager::add_menu(QMenu* parent, const char* title)
{
    QMenu* menu = parent->addMenu(QString());
    bind([menu, title] { menu->setTitle(tr(title)); });
    return menu;
}

void UIManager::create_menu_bar()
{
    MainWindow* w = &main_window;
    QMenuBar* bar = w->menuBar();

    // Builds one menu entry: the window owns the action, the text is bound for retranslation, and
    // the slot runs with the window as its context, so it is disconnected when the window goes.
    const auto add = [this, w](QMenu* menu, const char* text, const QString& shortcut, auto slot) {
        auto* action = new QAction(w);
        bind([action, text] { action->setText(tr(text)); });
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        QObject::connect(action, &QAction::triggered, w, slot);
        menu->addAction(action);
        return action;
    };

    QMenu* file_menu = add_menu(bar, QT_TR_NOOP("&File"));
    add(file_menu, QT_TR_NOOP("Add &Files..."), QStringLiteral("Ctrl+O"), [w] { w->add_files(); });
    add(file_menu, QT_TR_NOOP("Add F&older..."), QStringLiteral("Ctrl+Shift+O"), [w] { w->add_folder(); });
    file_menu->addSeparator();
    add(file_menu, QT_TR_NOOP("Save as &Batch..."), QStringLiteral("Ctrl+B"), [w] { w->save_file_list_as_batch(); });
    file_menu->addSeparator();
    // close() sends the window a close event, so leaving through the menu takes the same path as
    // the title bar button.
    add(file_menu, QT_TR_NOOP("E&xit"), QStringLiteral("Alt+F4"), [w] { w->close(); });

    QMenu* view_menu = add_menu(bar, QT_TR_NOOP("&View"));
    // "light" and "dark" below are names the theme table knows; "auto" is not one of them and
    // stands for following the system.
    add(view_menu, QT_TR_NOOP("&Automatic Theme"), QString(), [w] { w->apply_theme(QStringLiteral("auto")); });
    view_menu->addSeparator();
    add(view_menu, QT_TR_NOOP("&Light Theme"), QString(), [w] { w->apply_theme(QStringLiteral("light")); });
    add(view_menu, QT_TR_NOOP("&Dark Theme"), QString(), [w] { w->apply_theme(QStringLiteral("dark")); });
    view_menu->addSeparator();
    create_language_menu(view_menu);
    view_menu->addSeparator();
    add(view_menu, QT_TR_NOOP("Clear &Log"), QString(), [w] { w->clear_log(); });

    // Must be set before the next line, which hangs the manage submenu under it.
    w->presets_menu = named(add_menu(bar, QT_TR_NOOP("&Presets")), "presets_menu");
    w->manage_presets_menu = named(add_menu(w->presets_menu, QT_TR_NOOP("&Manage Presets")), "manage_presets_menu");
    add(w->manage_presets_menu, QT_TR_NOOP("Save Preset..."), QStringLiteral("Ctrl+Shift+S"),
        [w] { w->save_preset(); });
    add(w->manage_presets_menu, QT_TR_NOOP("Load Preset..."), QStringLiteral("Ctrl+Shift+L"),
        [w] { w->load_preset(); });
    add(w->manage_presets_menu, QT_TR_NOOP("Delete Preset..."), QString(), [w] { w->delete_preset(); });
    // aboutToShow fires just before the menu opens, so the window can bring its entries up to date
    // each time.
    QObject::connect(w->presets_menu, &QMenu::aboutToShow, w, &MainWindow::update_presets_menu);

    QMenu* help_menu = add_menu(bar, QT_TR_NOOP("&Help"));
    add(help_menu, QT_TR_NOOP("&About"), QString(), [w] { w->show_about(); });
}

// Builds one checkable entry per language choice. No entry is ticked here, so the current choice
// has to be marked elsewhere.
void UIManager::create_language_menu(QMenu* parent)
{
    MainWindow* w = &main_window;
    w->language_menu = named(add_menu(parent, QT_TR_NOOP("&Language")), "language_menu");
    w->language_actions = new QActionGroup(w);
    // Ticking one language unticks the one before it.
    w->language_actions->setExclusive(true);
    const auto add = [w](const QString& choice) {
        auto* action = new QAction(w);
        action->setCheckable(true);
        // The choice travels with the action as data, so an entry can be found by its code
        // whatever its visible words are.
        action->setData(choice);
        w->language_actions->addAction(action);
        w->language_menu->addAction(action);
        // triggered fires when the user picks an entry, not when code calls setChecked, so ticking
        // the current language does not call set_language again.
        QObject::connect(action, &QAction::triggered, w, [w, choice] { w->set_language(choice); });
        return action;
    };
    QAction* automatic = add(LanguageManager::AUTOMATIC);
    //: Follow the system's language.
    bind([automatic] { automatic->setText(tr("Automatic")); });
    w->language_menu->addSeparator();
    // Each language is named in its own words, so its readers find it
    // whatever the window speaks now.
    add(LanguageManager::ENGLISH)->setText(native_language_name(LanguageManager::ENGLISH));
    // These names are set once and not bound, because they stay the same in every interface
    // language.
    for (const QString& code : translated_languages())
        add(code)->setText(native_language_name(code));
}

// Fills one row from left to right: three glyph buttons, the search field and the start button.
// The row has no parent until addLayout adopts it.
void UIManager::create_toolbar(QVBoxLayout* layout)
{
    MainWindow* w = &main_window;
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    layout->addLayout(row);

    // Makes a square button with a caption beneath it. The slot is a MainWindow method without
    // parameters; the checked flag that clicked carries is dropped.
    const auto glyph_button = [this, w, row](const QString& glyph, const char* caption, const QString& shortcut,
                                             const char* name, void (MainWindow::*slot)()) {
        auto* container = new QWidget(w);
        auto* column = new QVBoxLayout(container);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto* button = named(new QPushButton(glyph, container), name);
        button->setFixedSize(60, 60);
        button->setStyleSheet(QStringLiteral("QPushButton { font-size: 32px; }"));
        QLabel* label = small_caption(container);
        bind([button, label, caption, shortcut] {
            const QString words = tr(caption);
            // A screen reader would announce the glyph: the caption names the button.
            button->setAccessibleName(words);
            // With a shortcut the tip reads like "Add Files (Ctrl+O)", in the platform's own
            // notation; without one it is the caption alone. The key is only displayed here. The
            // menu action registers it, and a second registration would make the shortcut
            // ambiguous.
            button->setToolTip(
                shortcut.isEmpty()
                    ? words
                    : QStringLiteral("%1 (%2)").arg(words, QKeySequence(shortcut).toString(QKeySequence::NativeText)));
            label->setText(words);
        });
        QObject::connect(button, &QPushButton::clicked, w, slot);
        column->addWidget(button);
        column->addWidget(label);
        row->addWidget(container);
        return button;
    };
    // The shortcut texts here and for the folder button must match those given in create_menu_bar,
    // or the tips would name the wrong keys.
    w->add_files_btn = glyph_button(QStringLiteral("📄"), QT_TR_NOOP("Add Files"), QStringLiteral("Ctrl+O"),
                                    "add_files_btn", &MainWindow::add_files);
    w->add_folder_btn = glyph_button(QStringLiteral("📁"), QT_TR_NOOP("Add Folder"), QStringLiteral("Ctrl+Shift+O"),
                                     "add_folder_btn", &MainWindow::add_folder);
    w->clear_list_btn = glyph_button(QStringLiteral("🗑️"), QT_TR_NOOP("Clear List"), QString(), "clear_list_btn",
                                     &MainWindow::clear_file_list);

    auto* search = new QWidget(w);
    auto* search_row = new QHBoxLayout(search);
    search_row->setContentsMargins(0, 0, 0, 0);
    search_row->setSpacing(0);
    w->search_box = named(new QLineEdit(search), "search_box");
    w->search_box->setMinimumHeight(30);
    // Ctrl+F reaches the search box from anywhere in the window.
    auto* find = new QAction(w);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    // Selecting the old text lets the next keystroke replace it. The search box is the context
    // object, so the connection ends with it.
    QObject::connect(find, &QAction::triggered, w->search_box, [box = w->search_box] {
        box->setFocus(Qt::ShortcutFocusReason);
        box->selectAll();
    });
    // The action sits in no menu, so it has to be added to the window for its shortcut to work.
    w->addAction(find);
    // textChanged also fires when code changes the text, so clearing the box by code reaches the
    // filter as typing does.
    QObject::connect(w->search_box, &QLineEdit::textChanged, w, &MainWindow::on_search_text_changed);
    w->search_clear_btn = named(new QPushButton(QStringLiteral("✕"), search), "search_clear_btn");
    w->search_clear_btn->setFixedSize(30, 30);
    w->search_clear_btn->setCursor(Qt::PointingHandCursor);
    w->search_clear_btn->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; background-color: transparent; color: #666; font-size: 16px; font-weight: bold; }"
        " QPushButton:hover { color: #f44336; background-color: rgba(244, 67, 54, 0.1); border-radius: 15px; }"));
    // Bound only now because the closure runs at once and uses both the box and the clear button.
    // The magnifier stays outside tr, so translators see only the words.
    bind([w] {
        w->search_box->setPlaceholderText(QStringLiteral("🔍 ") + tr("Search files..."));
        w->search_box->setAccessibleName(tr("Search files"));
        w->search_box->setToolTip(tr("Show only the files whose names contain the text (%1)")
                                      .arg(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)));
        w->search_clear_btn->setToolTip(tr("Clear the search"));
        w->search_clear_btn->setAccessibleName(tr("Clear the search"));
    });
    // The box starts empty, so there is nothing to clear yet.
    w->search_clear_btn->hide();
    QObject::connect(w->search_clear_btn, &QPushButton::clicked, w, &MainWindow::clear_search);
    search_row->addWidget(w->search_box);
    search_row->addWidget(w->search_clear_btn);
    // The stretch factor gives the search field all the spare width; the buttons around it keep
    // their size.
    row->addWidget(search, 1);

    auto* start = new QWidget(w);
    auto* start_column = new QVBoxLayout(start);
    start_column->setContentsMargins(0, 0, 0, 0);
    start_column->setSpacing(2);
    w->start_server_btn = named(new QPushButton(QStringLiteral("▶"), start), "start_server_btn");
    w->start_server_btn->setFixedSize(60, 60);
    w->start_server_btn->setEnabled(true);
    // These colours belong to the button itself and stay the same in both themes; the disabled
    // rule greys it out while it cannot be pressed.
    w->start_server_btn->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #4CAF50; color: white; font-size: 32px; }"
                       " QPushButton:hover:enabled { background-color: #45a049; }"
                       " QPushButton:pressed { background-color: #3d8b40; }"
                       " QPushButton:disabled { background-color: #BDBDBD; color: #757575; }"));
    QObject::connect(w->start_server_btn, &QPushButton::clicked, w, &MainWindow::toggle_server);
    w->server_label = named(small_caption(start), "server_label");
    // Handed over as a function instead of a finished text, so the words can be looked up again
    // after a language change.
    w->set_server_caption([] { return tr("Start Server"); });
    start_column->addWidget(w->start_server_btn);
    start_column->addWidget(w->server_label);
    row->addWidget(start);
}

// Builds the queue box: a header row with the check box, mode choice and address label, then the
// tree, then the count. The caller places the returned group.
QGroupBox* UIManager::create_file_section()
{
    MainWindow* w = &main_window;
    auto* group = new QGroupBox(w);
    bind([group] { group->setTitle(tr("File Queue")); });
    auto* layout = new QVBoxLayout(group);

    auto* header = new QWidget(group);
    auto* header_row = new QHBoxLayout(header);
    header_row->setContentsMargins(15, 0, 15, 0);
    w->header_checkbox = named(new QCheckBox(header), "header_checkbox");
    // The third state lets the box show that only some of the files are checked.
    w->header_checkbox->setTristate(true);
    w->header_checkbox->setCheckState(Qt::Unchecked);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // stateChanged(int) is deprecated from Qt 6.7 on.
    QObject::connect(w->header_checkbox, &QCheckBox::checkStateChanged, w, &MainWindow::on_header_checkbox_changed);
#else
    // This signal carries an int and the newer one a Qt::CheckState, which converts to int, so a
    // handler taking an int fits both.
    QObject::connect(w->header_checkbox, &QCheckBox::stateChanged, w, &MainWindow::on_header_checkbox_changed);
#endif
    header_row->addWidget(w->header_checkbox);
    header_row->addStretch();
    auto* mode_caption = new QLabel(header);
    header_row->addWidget(mode_caption);
    w->mode_combo = named(new QComboBox(header), "mode_combo");
    // The mode is read from the item's data: its words change with the language.
    w->mode_combo->addItem(QString(), MainWindow::USB_MODE);
    w->mode_combo->addItem(QString(), MainWindow::HTTP_MODE);
    // The texts are set by position, so index 0 must stay the USB item and index 1 the HTTP item;
    // reordering the addItem calls means changing these too.
    bind([w, mode_caption] {
        mode_caption->setText(tr("Mode:"));
        w->mode_combo->setItemText(0, tr("USB Backend"));
        w->mode_combo->setItemText(1, tr("HTTP Server"));
    });
    // Connected after the items are added: the first addItem moves the index from -1 to 0, which
    // would otherwise call the handler before the tree and the progress widgets exist.
    QObject::connect(w->mode_combo, &QComboBox::currentIndexChanged, w, &MainWindow::on_mode_changed);
    header_row->addWidget(w->mode_combo);
    w->ip_label = named(new QLabel(header), "ip_label");
    w->ip_label->setStyleSheet(QStringLiteral("color: #2196F3; font-weight: bold; margin-left: 10px;"));
    w->ip_label->hide();
    header_row->addWidget(w->ip_label);
    layout->addWidget(header);

    auto* tree = named(new ZoomableTreeWidget(w), "file_tree");
    w->file_tree = tree;
    // The header titles come from the queue's model.
    const int widths[] = {50, 250, 100, 80, 300};
    // The count must match the entries of widths, one for each column.
    for (int column = 0; column < 5; ++column)
        tree->setColumnWidth(column, widths[column]);
    tree->setAlternatingRowColors(true);
    // Column 4 takes whatever width is left, so its 300 above does not hold once the tree is laid
    // out.
    tree->header()->setSectionResizeMode(4, QHeaderView::Stretch);
    tree->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current column; this call then makes column
    // 3, ascending, the initial order.
    tree->sortByColumn(3, Qt::AscendingOrder);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view measure one row and reuse the height, which keeps long queues quick to lay
    // out. It holds only while all rows are equally high.
    tree->setUniformRowHeights(true);
    // With this policy the tree shows no menu itself but emits the signal connected below, with
    // the position in local, not screen, coordinates.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree, &QWidget::customContextMenuRequested, w, &MainWindow::show_context_menu);
    w->progress_delegate = named(new ProgressDelegate(tree, tree), "progress_delegate");
    // The view does not take ownership of a delegate set this way.
    tree->setItemDelegate(w->progress_delegate);
    layout->addWidget(tree);

    w->file_count_label = named(new QLabel(group), "file_count_label");
    //: Before anything has been counted.
    w->show_text(w->file_count_label, [] { return tr("0 files, 0 B total"); });
    layout->addWidget(w->file_count_label);
    return group;
}

// Builds the rows for the current file, the whole session and the speed. The height cap leaves
// extra window height to the other sections.
QGroupBox* UIManager::create_progress_section()
{
    MainWindow* w = &main_window;
    auto* group = new QGroupBox(w);
    group->setMaximumHeight(180);
    auto* layout = new QVBoxLayout(group);

    auto* current_row = new QHBoxLayout();
    auto* current_caption = new QLabel(group);
    current_row->addWidget(current_caption);
    w->current_file_label = named(new QLabel(group), "current_file_label");
    // The idle texts come from ServerManager, which also supplies them to the sessions, so the
    // first display and a later reset use the same words. The function itself is passed, not its
    // result.
    w->show_text(w->current_file_label, &ServerManager::no_transfer_text);
    current_row->addWidget(w->current_file_label);
    current_row->addStretch();
    layout->addLayout(current_row);

    w->current_progress = named(new QProgressBar(group), "current_progress");
    w->current_progress->setTextVisible(true);
    w->current_progress->setFormat(QStringLiteral("%p%"));
    layout->addWidget(w->current_progress);

    auto* overall_row = new QHBoxLayout();
    auto* overall_caption = new QLabel(group);
    overall_row->addWidget(overall_caption);
    w->overall_label = named(new QLabel(group), "overall_label");
    // Wrapped in a lambda because idle_files_text needs a count; with 0 it gives the form "0 / 0
    // files".
    w->show_text(w->overall_label, [] { return ServerManager::idle_files_text(0); });
    overall_row->addWidget(w->overall_label);
    overall_row->addStretch();
    w->eta_label = named(new QLabel(group), "eta_label");
    w->show_text(w->eta_label, &ServerManager::idle_eta_text);
    overall_row->addWidget(w->eta_label);
    layout->addLayout(overall_row);

    w->overall_progress = named(new QProgressBar(group), "overall_progress");
    w->overall_progress->setTextVisible(true);
    layout->addWidget(w->overall_progress);

    auto* speed_row = new QHBoxLayout();
    w->speed_label = named(new QLabel(group), "speed_label");
    w->show_text(w->speed_label, &ServerManager::idle_speed_text);
    speed_row->addWidget(w->speed_label);
    speed_row->addStretch();
    // Has no idle text, so it stays blank until a session time is written to it.
    w->session_time_label = named(new QLabel(group), "session_time_label");
    speed_row->addWidget(w->session_time_label);
    layout->addLayout(speed_row);

    // Covers only the fixed captions; the labels whose words change during a session go through
    // show_text instead.
    bind([group, current_caption, overall_caption] {
        group->setTitle(tr("Transfer Progress"));
        current_caption->setText(tr("Current:"));
        overall_caption->setText(tr("Overall:"));
    });
    return group;
}

QGroupBox* UIManager::create_log_section()
{
    MainWindow* w = &main_window;
    auto* group = new QGroupBox(w);
    bind([group] { group->setTitle(tr("Activity Log")); });
    auto* layout = new QVBoxLayout(group);
    w->log_text = named(new QTextEdit(group), "log_text");
    // Blocks typing, while the log can still be selected and copied.
    w->log_text->setReadOnly(true);
    w->log_text->setMinimumHeight(100);
    layout->addWidget(w->log_text);
    return group;
}

void UIManager::create_status_bar()
{
    MainWindow* w = &main_window;
    auto* bar = new QStatusBar(w);
    w->setStatusBar(bar);
    w->connection_status = named(new QLabel(bar), "connection_status");
    w->show_text(w->connection_status, &ServerManager::not_connected_text);
    // A permanent widget sits at the right end and is not covered by temporary status messages.
    bar->addPermanentWidget(w->connection_status);
}
