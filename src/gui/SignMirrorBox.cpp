/*
 * Wraps one SignMirror, which the box parents, in a titled group box with 4-pixel margins;
 * retranslate sets the title.
 */
#include "SignMirrorBox.h"

#include "SignMirror.h"

#include <QVBoxLayout>

SignMirrorBox::SignMirrorBox(const SignModel &sign, const SharedState &state, QWidget *parent)
    : QGroupBox(parent)
    , m_mirror(new SignMirror(sign, state, this))
{
    setObjectName(QStringLiteral("SignMirrorBox"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_mirror);
    retranslate();
}

void SignMirrorBox::retranslate()
{
    //% "On the sign"
    setTitle(qtTrId("IDS_4400"));
}
