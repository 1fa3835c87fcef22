// libFuzzer target on every reader of a web service's answer: the HTTP
// answer itself as the web client reads it from the connection, the FRRMS,
// SERS, RC59 and TRIS replies, the e-signature JSON and the new-version
// answer. Each input goes to every reader; any input must be read or refused
// without touching memory outside it, and every text a reader hands on must
// go into the run files as one line.

#include "CJsonObject.h"
#include "CWebInfoUtil.h"
#include "EntityEntry.h"
#include "EscapedLine.h"
#include "FrrmsClient.h"
#include "HttpAnswerReader.h"
#include "Rc59Client.h"
#include "ReplyText.h"
#include "SersClient.h"
#include "TrisClient.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        abort();
    }
}

void check(bool condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "reply readers: %s\n", what);
        abort();
    }
}

// A confirmation a reader hands on is either none or one that may be stored.
void checkConfirmation(const QString& confirmation, const char* reader)
{
    check(confirmation.isEmpty() || isAcceptableConfirmation(confirmation), reader);
}

// A text as the run files get it: one line, no control, format character,
// separator or unpaired surrogate left in any plane.
void checkOneLine(const QString& text, const char* what)
{
    for (const uint code : codePoints(escapedLine(text))) {
        const QChar::Category category = QChar::category(code);
        check(category != QChar::Other_Control && category != QChar::Other_Format &&
                  category != QChar::Other_Surrogate && category != QChar::Separator_Line &&
                  category != QChar::Separator_Paragraph,
              what);
    }
}

// As the web client reads a connection: whole, byte by byte, in pieces of
// 7 and in pieces of sizes drawn from the input itself, the same outcome
// every way (the bytes dropped after a compressed stream too), within the
// bounds of head and body.
void readHttpAnswer(const QByteArray& bytes)
{
    // A small bound, or one past where the inflating ratio and each feed's
    // share of inflating begin to count, drawn from the input's last byte.
    const qint64 maxBody = !bytes.isEmpty() && (bytes.back() & 1) ? 4 * 1024 * 1024 : 64 * 1024;
    struct Outcome
    {
        HttpAnswerReader::State state;
        HttpAnswerReader::Failure failure;
        int status;
        QByteArray body;
        qint64 dropped;
    };
    // nextPiece: the size of the next piece, from where it starts.
    auto read = [&](const std::function<int(int)>& nextPiece) {
        QByteArray body;
        HttpAnswerReader reader(maxBody, [&](const char* data, qint64 size) {
            check(size > 0, "HTTP answer: an empty piece");
            body.append(data, int(size));
            return true;
        });
        for (int at = 0; at < bytes.size();) {
            const int piece = qMin(nextPiece(at), bytes.size() - at);
            // A piece not used whole is given again, as the web client does.
            for (qint64 used = 0; used < piece;) {
                const qint64 n = reader.feed(bytes.constData() + at + used, piece - used);
                check(n > 0 && n <= piece - used, "HTTP answer: bytes used");
                used += n;
            }
            at += piece;
        }
        reader.finish();
        check(reader.state() == HttpAnswerReader::Complete || reader.state() == HttpAnswerReader::Failed,
              "HTTP answer: unfinished after the end");
        check(body.size() <= maxBody && reader.bodyBytes() == body.size(), "HTTP answer: body bound");
        check(reader.droppedBytes() >= 0 && reader.droppedBytes() <= bytes.size(), "HTTP answer: bytes dropped");
        return Outcome{reader.state(), reader.failure(), reader.status(), body, reader.droppedBytes()};
    };
    const Outcome whole = read([&](int) { return qMax(1, bytes.size()); });
    auto same = [&](const Outcome& other, const char* what) {
        check(whole.state == other.state && whole.failure == other.failure && whole.status == other.status &&
                  whole.dropped == other.dropped &&
                  (whole.state != HttpAnswerReader::Complete || whole.body == other.body),
              what);
    };
    same(read([](int) { return 7; }), "HTTP answer: pieces of 7 read differently");
    same(read([&](int at) { return 1 + static_cast<unsigned char>(bytes.at(at)) * 37 % 4500; }),
         "HTTP answer: pieces of varying sizes read differently");
    // Byte by byte costs a call a byte: the smaller inputs only.
    if (bytes.size() <= 16 * 1024)
        same(read([](int) { return 1; }), "HTTP answer: single bytes read differently");
}

void readFrrms(const std::string& reply)
{
    const struct
    {
        int entityType;
        bool wac;
    } kRoutes[] = {{EntityEntry::ENTITY_PERSON, false},
                   {EntityEntry::ENTITY_CORP, false},
                   {EntityEntry::ENTITY_CORP, true},
                   {EntityEntry::ENTITY_TRUST, false}};
    for (const auto& route : kRoutes) {
        CString replySlots[FRRMS_SLOTS];
        replySlots[0] = "-100";
        parseFrrmsResponse(nullptr, reply, route.entityType, route.wac, replySlots);
        for (const CString& slot : replySlots)
            checkOneLine(slot, "FRRMS text on one line");
    }
}

void readSers(const std::string& reply)
{
    CString code("-100");
    CString confirmation;
    CString message;
    parseSersResponse(nullptr, reply, code, confirmation, message);
    checkOneLine(code, "SERS code on one line");
    checkOneLine(message, "SERS message on one line");
}

void readRc59(const std::string& reply)
{
    for (bool isRc59X : {false, true}) {
        CRc59Result result;
        readRc59Reply(isRc59X, reply, result);
        checkConfirmation(result.timestamp, "RC59 time stamp");
    }
}

void readTris(const std::string& reply)
{
    CTrisResult result;
    std::string cut;
    readTrisReply(reply, result, cut);
    checkConfirmation(result.confirmation, "TRIS confirmation");
    checkOneLine(result.responseText, "TRIS codes on one line");
}

// As the e-signature request reads its answer.
void readSignatureAnswer(const QByteArray& bytes)
{
    const QString reply = QString::fromUtf8(bytes);
    CJsonObject json;
    json.parse(reply);
    QString message;
    json.getString(QStringLiteral("message"), message);
    int requestNumber = 0;
    if (json.getInt(QStringLiteral("sr_id"), requestNumber) != 0)
        check(replyExcerpt(reply).size() <= MAX_REPLY_EXCERPT + 3, "excerpt length");
}

void readVersionAnswer(const QByteArray& bytes)
{
    CString latest;
    CWebInfoUtil::readReply(QString::fromUtf8(bytes).toUtf8(), &latest);
    check(latest.size() <= CWebInfoUtil::maxTokenLength, "version token length");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    // The readers get the answer as the web client hands it over: bytes
    // without a terminating NUL of their own.
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    checkOneLine(QString::fromUtf8(bytes), "answer on one line");
    readHttpAnswer(bytes);
    readFrrms(reply);
    readSers(reply);
    readRc59(reply);
    readTris(reply);
    readSignatureAnswer(bytes);
    readVersionAnswer(bytes);
    return 0;
}
