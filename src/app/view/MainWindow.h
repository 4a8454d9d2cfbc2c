#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class TFm1;

// The main window drawn over its model TFm1: the File and Help menus, the bar of step buttons
// with the building-use panel and the version label over the wizard pager WizTb1 (whose tab strip
// is hidden, so that only the program changes pages), and the status bar. Each page is a sheet
// with a layout, named as the program names it, for the page contents to be put on. The window
// tells the model of its placement and asks it before it closes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(TFm1& fm1, QWidget* parent = nullptr);
    ~MainWindow() override;

    TFm1& model() const { return m_fm1; }

    // "QX_vam 建築設備 試算ソフト": the application's title, shown by the window and every message.
    static QString ApplicationTitle();
    // Gives the application its title, a font that draws Japanese text and Qt's dialogs in Japanese.
    static void PrepareApplication();
    // The page of the pager that shows a step: tag − 1 below 8, tag − 2 from 8 on.
    static int PageOfStep(int stepTag);

    QTabWidget* pager() const { return m_pager; }
    int pageCount() const;
    QWidget* page(int index) const; // null outside 0..pageCount() − 1
    int currentPage() const;

    // Menu commands by name: FileNew1, FileOpen1, FileSaveAs1, FileSave1 (overwrite, no menu
    // item), FileExit1, Contents1, HelpAbout1, URL6. Null for an unknown name.
    QAction* action(const QString& name) const { return m_actions.value(name); }
    // Step buttons by name: shBtn1 .. shBtn5, shBtn8, ShineBtn8; and the pair spBtnPrev, spBtnNext.
    QPushButton* button(const QString& name) const { return m_buttons.value(name); }
    QList<QPushButton*> stepButtons() const { return m_stepButtons; }

    // Shows the page of a step and lights its button; showing the area page lets the trade steps on.
    void showStep(int stepTag);
    void showAbout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyModelPlacement();
    void storePlacement();
    void buildMenus();
    QWidget* buildStepBar();
    void buildPager();
    QAction* addCommand(const QString& name);

    TFm1& m_fm1;
    bool m_applyingPlacement = false;
    QTabWidget* m_pager = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QPushButton*> m_buttons;
    QList<QPushButton*> m_stepButtons;
};
