// Opens the program's database in the folder given as the first argument,
// as the program does at start-up, once the file given as the second
// argument exists (so that several copies open at the same moment). Exits
// with open's result.

#include "CSqliteDBManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString go = QString::fromLocal8Bit(argv[2]);
    // Spins, so that every copy sets off within microseconds of the others.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(go) && waited.elapsed() < 20000) { }
    CSqliteDBManager db;
    CString folder = QString::fromLocal8Bit(argv[1]);
    const int result = db.open(folder);
    db.close();
    return result;
}
