// Writing a return file whole: IndividualTaxData::saveToFile.
#include "IndividualTaxData.h"

#include "MyDataStream.h"

#include <QSaveFile>

int IndividualTaxData::saveToFile(const QString& path, QString& error)
{
    // The data goes to a temporary file and path is replaced only by commit, so a failed save
    // leaves the earlier file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return 0;
    }
    int result = FILE_WRITE_FAILED;
    try {
        MyDataStream ar(&file);
        result = Serialize(ar);
    } catch (...) {
        result = FILE_WRITE_FAILED;
    }
    // Any result but FILE_VERSION is a failure; with no device error the cause lies in Serialize,
    // hence the format message.
    if (result != int(FILE_VERSION)) {
        error = file.error() == QFileDevice::NoError ? QStringLiteral("a value the file format does not take")
                                                     : file.errorString();
        file.cancelWriting();
        return result > 0 ? FILE_WRITE_FAILED : result;
    }
    if (!file.commit()) {
        error = file.errorString();
        return FILE_WRITE_FAILED;
    }
    return result;
}
