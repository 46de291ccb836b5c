// Arbitrary bytes as a batch's table: the reader must refuse them with a message naming
// a line, or give records within its limits, one at a time, and come to an end.
#include "cli/csv_table.h"

#include <QBuffer>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kelvane;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CsvReader reader(device);
    CsvRecord record;
    int lastLine = 0;
    try {
        while (reader.next(record)) {
            if (record.line <= lastLine || record.fields.isEmpty() ||
                record.fields.size() > kMaxCsvColumns)
                __builtin_trap();
            for (const QString& field : record.fields)
                if (field.toUtf8().size() > kMaxCsvFieldBytes)
                    __builtin_trap();
            lastLine = record.line;
        }
    } catch (const CsvError& e) {
        if (e.message.isEmpty())
            __builtin_trap();
    }
    return 0;
}
