#pragma once

#include <QToolBar>

class QToolButton;

// The main window's buttons, each with its picture above its caption; "Boards" drops down the board windows.
class MainToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit MainToolbar(QWidget *parent = nullptr);

    void retranslate();

    QToolButton *const SpTBXItemQuit;
    QToolButton *const SpTBXItemInitialise;
    QToolButton *const SpTBXItemScoreboard;
    QToolButton *const SpTBXItemBoards;
    QToolButton *const SpTBXItemHosts;
    QToolButton *const SpTBXItemLanguage;
    QToolButton *const SpTBXItemHelp;

private:
    QToolButton *addButton(const char *name, const char *icon);
};
