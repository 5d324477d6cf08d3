#pragma once

#include <QLabel>

// A label the operator clicks like a link: the test pages and the log-folder link. It takes the keyboard
// too: Tab reaches it, Enter or Space activates it, and a frame shows where the focus is.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &objectName, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
