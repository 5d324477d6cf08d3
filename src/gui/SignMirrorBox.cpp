#include "SignMirrorBox.h"

#include "SignMirror.h"
#include "app/TDM.h"

#include <QVBoxLayout>

SignMirrorBox::SignMirrorBox(TDM &dm, QWidget *parent)
    : QGroupBox(parent)
    , m_mirror(new SignMirror(dm.signModel(), dm.state(), this))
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
