#pragma once

#include <QByteArray>
#include <QHttpServerResponder>

class QHttpServerRequest;

// The live view's answers, each with the fields every answer carries.
namespace Answers {

// The page's policy: only its own inline script and style run (by their hashes), it reaches only its own
// server, and only a page of its own may frame it. A streaming program's browser source (OBS) loads the
// page itself, unframed, so it is unaffected.
QByteArray contentPolicy(const QByteArray &html);

// The body to GET; to HEAD the same head (its length too) without the body.
void resource(const QHttpServerRequest &request, QHttpServerResponder &responder, const QByteArray &mimeType,
              const QByteArray &body, const QByteArray &policy = {});
// A short text for a refusal, with the methods allowed when the method was wrong.
void refusal(const QHttpServerRequest &request, QHttpServerResponder &responder,
             QHttpServerResponder::StatusCode status, const QByteArray &text, const QByteArray &allow = {});

} // namespace Answers
