#pragma once

#include <QString>

// One return file of a taxpayer as recorded in tb_otherforms.
class ReturnFileEntry
{
public:
    ReturnFileEntry(int id, int formType, const QString& filePath, const QString& note, const QString& accessTime);

    QString getFilePath() const { return filePath; }

    int id; // the record's id
    int formType; // main form type of the return
    QString filePath;
    QString accessTime; // as the database gives it, local time
    QString note;
};
