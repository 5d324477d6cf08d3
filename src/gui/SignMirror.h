#pragma once

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class SignModel;
struct SharedState;

// The board as the sign shows it, drawn as LED dots from the core's sign model: it follows every packet the
// output tick takes (pages, test pages, the initialisation), whether or not a sign is reached, and scales
// with the room the main window gives it.
class SignMirror : public QWidget
{
    Q_OBJECT

public:
    // Pixels per dot at the size the window opens with.
    static constexpr int PreferredDot = 5;

    SignMirror(const SignModel &model, const SharedState &state, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the board is drawn and the size of one dot: what a test needs to read the dots back.
    QRect boardRect() const;
    int dotPixels() const { return m_dotPixels; }
    // The rows drawn last, top to bottom; empty while a picture shows.
    const QStringList &rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    // The sign's clock row moves on by itself: the rows are read again every second.
    void clockTick();
    QSize minimumCells() const;

    const SignModel &m_model;
    const SharedState &m_state;
    QImage m_board;
    QStringList m_rows;
    int m_dotPixels = 1;
    QTimer m_clock;
};
