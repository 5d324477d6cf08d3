#pragma once

class OutputQueue;
class SignModel;

// Sends the sign again what the packets taken have left on it, as the sign model holds it: the string
// files and the text file that runs. A sign that lost packets while it was not answering then shows what
// the previews show.
class SignRecovery
{
public:
    SignRecovery(const SignModel &model, OutputQueue &queue)
        : m_model(model)
        , m_queue(queue)
    {
    }

    // Ahead of whatever waits in the queue, which is newer than what the model holds.
    void resend();

private:
    const SignModel &m_model;
    OutputQueue &m_queue;
};
