#pragma once

#include <QString>

class OutputQueue;
class PageWriter;
struct SharedState;

// Lays out the sign: memory, run tables, clock, initial string files, text files A, B and (with the
// logo) C, then selects the text file to run. The whole sequence is queued at once.
class Initialisation
{
public:
    Initialisation(SharedState &state, OutputQueue &queue, PageWriter &pageWriter);

    // Throws LumenError naming the logo file when it cannot be read; nothing is queued then,
    // whether or not the logo is in use.
    void initialiseSign();
    // At start the sign's memory holds no picture this program put there.
    void forgetLogo();

    // "Logo.img" in the data folder when it exists, else "SLLogo.img" beside the program.
    QString logoFile() const;
    // The file's lines as ASCII, each followed by CR, whatever its line ends. Throws LumenError.
    static QString readLogo(const QString &path);

private:
    SharedState &m_state;
    OutputQueue &m_queue;
    PageWriter &m_pageWriter;
};
