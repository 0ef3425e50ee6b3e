#include "CommandArea.h"

#include "App.h"
#include "MenuBuilder.h"
#include "calendar/CalendarKinds.h"
#include "ui/ComponentNames.h"
#include "ui/Icons.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>

namespace {

// A drop-down button that opens its menu without a nested event loop, so the
// pressed look stays in the program's hands: the kind menus press and release
// their buttons themselves, and nothing waits on the menu.
class MenuToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !menu()) {
            QToolButton::mousePressEvent(e);
            return;
        }
        e->accept();
        // The menu takes the pointer, so the button never hears that it was
        // left: once the menu closes it is drawn as a button without the pointer.
        // Qt may still mark it as under the pointer while the menu goes, hence
        // the queued connection.
        connect(
            menu(), &QMenu::aboutToHide, this,
            [this] {
                setAttribute(Qt::WA_UnderMouse, false);
                update();
            },
            Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
        menu()->popup(mapToGlobal(QPoint(0, height())));
    }
};

struct ButtonRow {
    enum Type {
        ActionButton, // runs its action and mirrors it
        CheckButton,  // stays down once clicked, then runs its action; released when the auxiliary window
                      // hides
        DropDown,     // only opens its menu
        KindButton,   // chooses the kind of its image index for placement
        GroupButton,  // creates and opens a group at once
    };
    Type type;
    const char* name;
    const char* action;  // ActionButton, CheckButton
    const char* popup;   // DropDown
    const char* caption; // DropDown, KindButton, GroupButton
    const char* hint;    // DropDown, KindButton, GroupButton
    int imageIndex;      // kind picture and "imageIndex" property; -1 for none
    const char* icon;    // command picture when there is no kind picture; nullptr for none
    bool showText;
};

struct BoxRow {
    const char* name;
    const char* title;
    std::span<const ButtonRow> top;
    std::span<const ButtonRow> bottom;
};

constexpr ButtonRow act(const char* name, const char* action, bool showText = false) {
    return {ButtonRow::ActionButton, name, action, nullptr, nullptr, nullptr, -1, nullptr, showText};
}

// clang-format off
const ButtonRow ProjectTop[] = {
    act("ToolButtonOpen", ActionName::Open),
    act("ToolButtonSaveAs", ActionName::SaveAsDialog),
    act("ToolButtonOutput", ActionName::Output),
};
const ButtonRow ProjectBottom[] = {
    {ButtonRow::DropDown, "ToolButtonSettings", nullptr, ControlName::SettingsMenu, "Настройка",
     "Настройка программы", -1, "settings", true},
    act("ToolButtonNew", ActionName::NewProject),
    act("ToolButtonHelp", ActionName::Help),
    act("assistantButton", ActionName::Assistant),
};
const ButtonRow CreateTop[] = {
    {ButtonRow::KindButton, "createImageButton", nullptr, nullptr, "Изображение", "Создать изображение", 3, nullptr, true},
    {ButtonRow::KindButton, "createTextButton", nullptr, nullptr, "Текст", "Создать текст", 2, nullptr, true},
    {ButtonRow::DropDown, ControlName::ShapeButton, nullptr, ControlName::ShapeMenu, "Фигура", "Создать фигуру",
     Kind::Rectangle, nullptr, false},
    {ButtonRow::DropDown, ControlName::LineButton, nullptr, ControlName::LineMenu, "Линия", "Создать линию",
     Kind::HLineRaised, nullptr, false},
};
const ButtonRow CreateBottom[] = {
    {ButtonRow::DropDown, ControlName::CalendarButton, nullptr, ControlName::CalendarMenu, "Календарь",
     "Создать календарь", CalendarKind::YearVertical, nullptr, false},
    act("wizardButton", ActionName::Wizard, true),
    {ButtonRow::GroupButton, "createGroupButton", nullptr, nullptr, "Группа", "Создать группу объединенных объектов", 169,
     nullptr, true},
};
const ButtonRow ChangeTop[] = {
    act("duplicateElementButton", ActionName::DuplicateElement),
    act("deleteElementButton", ActionName::DeleteElement),
    act("cutElementButton", ActionName::CutElement),
    {ButtonRow::DropDown, "positionButton", nullptr, ControlName::PositionMenu, "Положение",
     "Положение объекта относительно других", -1, "order", false},
    act("copyElementButton", ActionName::CopyElement),
    act("pasteElementButton", ActionName::PasteElement),
};
const ButtonRow ChangeBottom[] = {
    act("ToolButtonUndo", ActionName::Undo),
    act("ToolButtonRedo", ActionName::Redo),
    act("visibilityButton", ActionName::Visibility),
    {ButtonRow::CheckButton, ControlName::SheetButton, ActionName::SheetSettings, nullptr, nullptr, nullptr, -1,
     nullptr, false},
};

const BoxRow Boxes[] = {
    {"GroupBoxProject", "Проект", ProjectTop, ProjectBottom},
    {"GroupBoxCreate", "Создание ", CreateTop, CreateBottom},
    {"GroupBoxChange", "Изменение ", ChangeTop, ChangeBottom},
};
// clang-format on

QToolButton* makeButton(const ButtonRow& row, App& app, ActionRegistry& actions, PopupMenus& popups,
                        QWidget* parent) {
    auto* b = row.type == ButtonRow::DropDown ? new MenuToolButton(parent) : new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(row.name));
    b->setAutoRaise(true);
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(row.showText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    if (row.caption)
        b->setText(QString::fromUtf8(row.caption));
    if (row.hint) {
        b->setToolTip(QString::fromUtf8(row.hint));
        b->setStatusTip(QString::fromUtf8(row.hint));
    }
    if (row.imageIndex >= 0) {
        b->setIcon(morvIcon(row.imageIndex));
        b->setProperty("imageIndex", row.imageIndex);
    } else if (row.icon) {
        b->setIcon(commandIcon(QString::fromLatin1(row.icon)));
    }

    QAction* action = row.action ? actions.get(QString::fromLatin1(row.action)) : nullptr;
    switch (row.type) {
    case ButtonRow::ActionButton:
        if (action)
            b->setDefaultAction(action);
        break;
    case ButtonRow::CheckButton:
        if (action) {
            b->setText(action->text());
            b->setIcon(action->icon());
            b->setToolTip(action->toolTip());
            b->setStatusTip(action->statusTip());
            b->setCheckable(true);
            QPointer<QAction> target = action;
            QObject::connect(b, &QToolButton::clicked, b, [target] {
                if (target)
                    target->trigger();
            });
            QObject::connect(action, &QAction::changed, b,
                             [b, target] { b->setEnabled(target->isEnabled()); });
        }
        break;
    case ButtonRow::DropDown:
        if (QMenu* menu = popups.get(QString::fromLatin1(row.popup)))
            b->setMenu(menu);
        b->setPopupMode(QToolButton::InstantPopup);
        break;
    case ButtonRow::KindButton:
        // Shown pressed with setDown while its placement runs; not a check button,
        // or Qt's own toggling would fight the pressed look.
        QObject::connect(b, &QToolButton::clicked, b,
                         [&app, b] { app.handle([&] { app.page().ChooseKindByButton(b); }); });
        break;
    case ButtonRow::GroupButton:
        QObject::connect(b, &QToolButton::clicked, b,
                         [&app, b] { app.handle([&] { app.page().CreateGroupByButton(b); }); });
        break;
    }
    return b;
}

QHBoxLayout* buttonRow(std::span<const ButtonRow> rows, App& app, ActionRegistry& actions, PopupMenus& popups,
                       QWidget* box) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (const ButtonRow& r : rows)
        layout->addWidget(makeButton(r, app, actions, popups, box));
    layout->addStretch();
    return layout;
}

} // namespace

QWidget* buildCommandArea(App& app, ActionRegistry& actions, PopupMenus& popups, QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("CommandArea"));
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (const BoxRow& def : Boxes) {
        auto* box = new QGroupBox(QString::fromUtf8(def.title), area);
        box->setObjectName(QString::fromLatin1(def.name));
        auto* rows = new QVBoxLayout(box);
        rows->setContentsMargins(3, 2, 3, 2);
        rows->setSpacing(1);
        rows->addLayout(buttonRow(def.top, app, actions, popups, box));
        rows->addLayout(buttonRow(def.bottom, app, actions, popups, box));
        // Each box keeps the width of its buttons; the room left over stays at
        // the band's end, so a panel opening or closing moves no box.
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout->addWidget(box);
    }
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return area;
}

CommandBand::CommandBand(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("commandBand"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // Any width the window gives; never a minimum width of its own.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    // The theme picture lies behind the boxes and stays put.
    m_header = new QLabel(viewport());
    m_header->setObjectName(QString::fromLatin1(ControlName::HeaderPicture));
    m_header->setScaledContents(true);
    m_header->setGeometry(0, 0, 4000, 200);
    m_header->lower();
    m_strip = new QWidget;
    m_strip->setObjectName(QStringLiteral("CommandStrip"));
    m_strip->setAutoFillBackground(false);
    m_stripLayout = new QHBoxLayout(m_strip);
    m_stripLayout->setContentsMargins(2, 0, 2, 0);
    m_stripLayout->setSpacing(4);
    setWidget(m_strip);
    m_strip->setAutoFillBackground(false); // setWidget turned it on; the header picture shows through
}

void CommandBand::settle(QWidget* commandArea) {
    int tallest = 0;
    int widestPanel = 0;
    for (int i = 0; i < m_stripLayout->count(); ++i) {
        QWidget* w = m_stripLayout->itemAt(i)->widget();
        if (!w)
            continue;
        tallest = std::max(tallest, w->sizeHint().height());
        if (w != commandArea)
            widestPanel = std::max(widestPanel, w->sizeHint().width());
    }
    const QMargins m = m_stripLayout->contentsMargins();
    setFixedHeight(tallest + m.top() + m.bottom());
    for (QToolButton* b : commandArea->findChildren<QToolButton*>())
        if (b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            m_captioned << b;
    m_neededWidth =
        commandArea->sizeHint().width() + m_stripLayout->spacing() + widestPanel + m.left() + m.right();
    fitButtons();
}

void CommandBand::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    // The theme picture covers the whole band, however wide and tall.
    m_header->setGeometry(0, 0, std::max(4000, width()), height());
    fitButtons();
}

void CommandBand::fitButtons() {
    const Qt::ToolButtonStyle style =
        width() < m_neededWidth ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon;
    for (QToolButton* b : std::as_const(m_captioned))
        b->setToolButtonStyle(style);
}
