#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

class App;
class ActionRegistry;
class PopupMenus;
class ElementTreeView;
class KeyRouting;
class ProjectPanel;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class Ruler;
class SheetCanvas;
class SelectionFrame;
class PlacementOverlay;
class TextPanel;
class ImagePanel;
class ShapePanel;
class LinePanel;
class SheetArea;
class SheetPanel;
class SheetMarginsBox;
class CalendarPanel;
class CalendarInputPanel;
class ZoomField;

// The main window. It owns its controls only; everything they do goes through
// the command routines of App.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(App& app);
    ~MainWindow() override;

    QAction* action(const QString& name) const;
    QMenu* popupMenu(const QString& name) const;
    QToolButton* toolButton(const QString& name) const;

    // The tool panels of the element kinds, shown one at a time (textToolPanel … projectToolPanel).
    QGroupBox* kindPanel(const QString& name) const;
    const QStringList& kindPanelNames() const;
    ProjectPanel* projectPanel() const { return m_projectPanel; }
    TextPanel* textPanel() const { return m_textPanel; }
    ImagePanel* imagePanel() const { return m_imagePanel; }
    ShapePanel* shapePanel() const { return m_shapePanel; }
    LinePanel* linePanel() const { return m_linePanel; }
    SheetPanel* sheetPanel() const { return m_sheetPanel; }
    SheetMarginsBox* marginsBox() const { return m_marginsBox; }
    SheetArea* sheetArea() const { return m_sheetArea; }
    CalendarPanel* calendarPanel() const { return m_calendarPanel; }
    CalendarInputPanel* calendarInput() const { return m_calendarInputPanel; }
    QWidget* calendarArea() const { return m_calendarAreaMark; }
    SelectionFrame* selectionFrame() const { return m_selectionFrame; }
    PlacementOverlay* placementOverlay() const { return m_placementOverlay; }
    ZoomField* zoomField() const { return m_zoomField; }

    SheetCanvas* sheetCanvas() const { return m_sheetCanvas; }
    ElementTreeView* treeView() const { return m_treeView; }
    QLabel* hintLabel() const { return m_hintText; }
    QWidget* hintBox() const { return m_hintBox; }
    QWidget* leftPanel() const { return m_leftPanel; }
    // A named picture of the window (the theme pictures cornerPicture, headerImage, blueBackdrop,
    // grayBackdrop).
    QLabel* picture(const QString& name) const;
    Ruler* horizontalRuler() const;
    Ruler* verticalRuler() const;
    void setRulersVisible(bool visible);

    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;

    // Places the sheet, its rulers and its edges after the sheet's size changed.
    void layoutSheet();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildLeftPanel();
    QWidget* buildCanvasArea();
    void buildStatusBar();
    void buildKindPanels(QWidget* commandStrip);

    App& m_app;
    std::unique_ptr<ActionRegistry> m_actions;
    std::unique_ptr<PopupMenus> m_popups;
    ProjectPanel* m_projectPanel = nullptr;
    TextPanel* m_textPanel = nullptr;
    ImagePanel* m_imagePanel = nullptr;
    ShapePanel* m_shapePanel = nullptr;
    LinePanel* m_linePanel = nullptr;
    SheetPanel* m_sheetPanel = nullptr;
    SheetMarginsBox* m_marginsBox = nullptr;
    SheetArea* m_sheetArea = nullptr;
    CalendarPanel* m_calendarPanel = nullptr;
    CalendarInputPanel* m_calendarInputPanel = nullptr;
    QWidget* m_calendarAreaMark = nullptr;
    SelectionFrame* m_selectionFrame = nullptr;
    PlacementOverlay* m_placementOverlay = nullptr;
    QList<QGroupBox*> m_kindPanels;
    SheetCanvas* m_sheetCanvas = nullptr;
    ElementTreeView* m_treeView = nullptr;
    QLabel* m_hintText = nullptr;
    QWidget* m_hintBox = nullptr;
    QWidget* m_leftPanel = nullptr;
    std::array<QLabel*, 6> m_statusPanels{};
    ZoomField* m_zoomField = nullptr;
    // Last, so that it goes first: it stops listening before the controls it looks at go.
    std::unique_ptr<KeyRouting> m_keys;
};
