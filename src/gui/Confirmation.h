#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMessageBox;
class QWidget;

// A question before something that cannot be undone. One at a time, modal to its window only and answered
// later, never in a nested wait: the core keeps taking messages and sending pages while it stands open.
class Confirmation : public QObject
{
    Q_OBJECT

public:
    explicit Confirmation(QWidget &window);

    // Asks, unless a question is already open: that one comes to the front and this one is dropped.
    // `confirmed` runs once the operator has chosen `yesText`; Cancel (the default button, and Escape)
    // does nothing. Returns whether the question was asked.
    bool ask(const QString &question, const QString &details, const QString &yesText,
             const std::function<void()> &confirmed);
    // The open question, or null.
    QMessageBox *box() const;

private:
    QWidget &m_window;
    QPointer<QMessageBox> m_box;
};
