/*
 * Keeps at most one question open over a window, without a blocking wait. ask builds a
 * window-modal box that deletes itself when closed and tracks it through a guarded pointer. box()
 * reports that box only while it is visible, so the next ask can go ahead once the operator has
 * answered.
 */
#include "Confirmation.h"

#include <QMessageBox>
#include <QPushButton>

Confirmation::Confirmation(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
}

bool Confirmation::ask(const QString &question, const QString &details, const QString &yesText,
                       const std::function<void()> &confirmed)
{
    if (QMessageBox *open = box()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("Lumenboard"), question, QMessageBox::NoButton,
                                &m_window);
    box->setObjectName(QStringLiteral("Confirmation"));
    box->setInformativeText(details);
    // Once the box is deleted, the QPointer m_box reads null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton *yes = box->addButton(yesText, QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("ConfirmationYes"));
    //% "Cancel"
    QPushButton *cancel = box->addButton(qtTrId("IDS_4410"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ConfirmationCancel"));
    // Enter, like Escape, keeps things as they are.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // The lambda keeps its own copy of the callback, so the caller's std::function need not
    // outlive the call. Any button other than yes runs nothing, and that includes the cancel that
    // Escape presses.
    connect(box, &QMessageBox::buttonClicked, this, [yes, confirmed](QAbstractButton *button) {
        if (button == yes)
            confirmed();
    });
    m_box = box;
    box->open();
    return true;
}

QMessageBox *Confirmation::box() const
{
    // An answered question is gone, even before it is deleted.
    return m_box && m_box->isVisible() ? m_box.data() : nullptr;
}
