#pragma once

#include <QGroupBox>

struct SharedState;
class SignMirror;
class SignModel;

// The main window's "On the sign" box around the sign mirror.
class SignMirrorBox : public QGroupBox
{
    Q_OBJECT

public:
    SignMirrorBox(const SignModel &sign, const SharedState &state, QWidget *parent = nullptr);

    SignMirror &mirror() const { return *m_mirror; }
    void retranslate();

private:
    SignMirror *m_mirror;
};
