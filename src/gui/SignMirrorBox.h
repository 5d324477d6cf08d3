#pragma once

#include <QGroupBox>

class SignMirror;
class TDM;

// The main window's "On the sign" box around the sign mirror.
class SignMirrorBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit SignMirrorBox(TDM &dm, QWidget *parent = nullptr);

    SignMirror &mirror() const { return *m_mirror; }
    void retranslate();

private:
    SignMirror *m_mirror;
};
