#pragma once

class IndividualTaxData;
class MyDataStream;

// The frame of a return file, around the forms' bodies: in 32-bit integers
// of the stream the version, the year, IndividualTaxData::FILE_CONSTANT, the
// reserved area (note, marker), the next instance id, the main form type and
// the entry count; then per entry its form type, instance id and extra (the
// last two from INSTANCE_ID_VERSION on) and the form body.
// IndividualTaxData::Serialize hands over to it; its results are those of
// Serialize.
class ReturnFileFrame
{
public:
    explicit ReturnFileFrame(IndividualTaxData& doc)
        : m_doc(doc)
    {
    }

    // The current frame with every form: FILE_VERSION, or FILE_WRITE_FAILED.
    int store(MyDataStream& ar);
    // Into a freshly constructed return: the file's version, or a negative
    // FileResult. Every read is checked before its value is used: a file cut
    // short or damaged anywhere is refused, never taken with zeros for what
    // is missing.
    int load(MyDataStream& ar);

private:
    IndividualTaxData& m_doc;
};
