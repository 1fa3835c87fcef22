// libFuzzer target on the return-file reader. Any input must be refused or
// read; a return that is read must recalculate, and must write a file that
// reads back to the same return.

#include "FormEntry.h"
#include "IndividualTaxData.h"
#include "MessageSink.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Drops every Qt message except fatal ones, which are printed and then abort, so the fuzzer
// records them as a crash.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        abort();
    }
}

int readReturn(IndividualTaxData& doc, const QByteArray& bytes)
{
    // QBuffer takes a pointer to a modifiable array, so the const input is held in a local that
    // outlives the stream.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    // Serialize's result is passed on as it is: below, a negative value means the file was
    // refused, and a written file must give FILE_VERSION.
    return doc.Serialize(ar);
}

// A failed round-trip condition prints its label and aborts, and libFuzzer reports that as a crash
// on this input.
void check(bool condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "return file round trip: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    // The box of a foreign file is answered at once.
    setMessageSink([](const MessageRequest&) { return QMessageBox::Ok; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 1 MiB are skipped, which also keeps int(size) below in range.
    if (size > 1024 * 1024)
        return 0;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    IndividualTaxData doc(nullptr, 0);
    // A refused file ends the run; only a return that was read goes on to be recalculated and
    // written.
    if (readReturn(doc, input) < 0)
        return 0;
    doc.calculateAll(nullptr);

    // The braces end ar and buffer before written is read back.
    QByteArray written;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        check(doc.Serialize(ar) == int(IndividualTaxData::FILE_VERSION), "write failed");
    }
    IndividualTaxData again(nullptr, 0);
    check(readReturn(again, written) == int(IndividualTaxData::FILE_VERSION), "written file not read");
    check(again.getMainFormType() == doc.getMainFormType(), "main form type");
    check(again.getNextInstanceId() == doc.getNextInstanceId(), "next instance id");
    check(again.getNote() == doc.getNote(), "note");
    check(again.getForms().size() == doc.getForms().size(), "entry count");
    // Indexing the second list stays in range because the entry counts were checked equal just
    // above.
    for (size_t i = 0; i < doc.getForms().size(); ++i) {
        const FormEntry* a = doc.getForms()[i];
        const FormEntry* b = again.getForms()[i];
        check(a->formType == b->formType && a->instanceId == b->instanceId && a->extra == b->extra, "entry");
        check(!(*a->form != *b->form), "form values");
    }
    return 0;
}
