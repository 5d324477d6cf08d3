/*
 * Builds the live view's HTTP answers. Each answer first goes through writeHead for the status
 * line and the headers every answer carries. resource or refusal then adds its own optional header
 * and writes the body, which is empty for a HEAD request. contentPolicy hashes the page's inline
 * script and style texts, so the policy admits exactly those texts.
 */
#include "Answers.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>

namespace {

// The CSP source of each inline element's text, as the browser hashes it.
QByteArray inlineHashes(const QByteArray &html, const QByteArray &tag)
{
    const QByteArray open = '<' + tag + '>';
    const QByteArray close = "</" + tag + '>';
    QByteArray sources;
    // Only the bare tag matches, so an element such as "<script type=...>" is neither found nor
    // hashed. For "<style>a{}</style>" the hashed text is exactly "a{}", with nothing trimmed.
    for (qsizetype start = html.indexOf(open); start >= 0; start = html.indexOf(open, start)) {
        start += open.size();
        const qsizetype end = html.indexOf(close, start);
        // An opening tag with no closing tag ends the scan, and the hashes gathered before it
        // stay.
        if (end < 0)
            break;
        const QByteArray hash = QCryptographicHash::hash(html.mid(start, end - start), QCryptographicHash::Sha256);
        // Each source starts with a space, so it can follow the directive name directly. With no
        // such element, the directive gets no source at all.
        sources += " 'sha256-" + hash.toBase64() + '\'';
        // The next search starts at this closing tag, so it finds only opening tags that come
        // after this element.
        start = end;
    }
    return sources;
}

void writeHead(QHttpServerResponder &responder, QHttpServerResponder::StatusCode status, const QByteArray &mimeType,
               qsizetype length)
{
    responder.writeStatusLine(status);
    // Every answer carries no-store and these framing and sniffing guards, whatever its status.
    responder.writeHeaders({{"Content-Type", mimeType},
                            {"Content-Length", QByteArray::number(length)},
                            {"Cache-Control", "no-store"},
                            {"X-Content-Type-Options", "nosniff"},
                            {"X-Frame-Options", "SAMEORIGIN"}});
}

} // namespace

namespace Answers {

QByteArray contentPolicy(const QByteArray &html)
{
    // WebSockets are also named by scheme: Safari before 15.4 does not count them as 'self'.
    return "default-src 'none'; script-src" + inlineHashes(html, "script") + "; style-src" + inlineHashes(html, "style")
        + "; connect-src 'self' ws: wss:; base-uri 'none'; form-action 'none'; frame-ancestors 'self'";
}

void resource(const QHttpServerRequest &request, QHttpServerResponder &responder, const QByteArray &mimeType,
              const QByteArray &body, const QByteArray &policy)
{
    // Content-Length is the full body's size even for HEAD, so HEAD reports the length a GET would
    // get.
    writeHead(responder, QHttpServerResponder::StatusCode::Ok, mimeType, body.size());
    // An empty policy adds no Content-Security-Policy header, as for a resource that is not the
    // page.
    if (!policy.isEmpty())
        responder.writeHeader("Content-Security-Policy", policy);
    responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : body);
}

void refusal(const QHttpServerRequest &request, QHttpServerResponder &responder,
             QHttpServerResponder::StatusCode status, const QByteArray &text, const QByteArray &allow)
{
    writeHead(responder, status, "text/plain; charset=utf-8", text.size());
    // Allow is added only when the caller names the allowed methods.
    if (!allow.isEmpty())
        responder.writeHeader("Allow", allow);
    responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : text);
}

} // namespace Answers
