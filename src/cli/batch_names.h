#pragma once
// The output names of a batch's rows, unique without regard to case (file systems that
// ignore it would otherwise put two rows in one file). The table is read twice: first
// every row's wish is claimed, then names are given in row order. A row whose wish no
// earlier row took gets it, so a row named "same-2" keeps its name even when two rows
// named "same" come before it; a taken name becomes name-2, name-3, ... skipping every
// name another row wishes for. Each name counts its own suffixes, so a thousand rows of
// one name cost a thousand steps, not a million.
#include <QHash>
#include <QString>

namespace kelvane {

class BatchNames {
public:
    // First reading: a name some row wishes for.
    void claim(const QString& name);
    // A name no row may have (an input of the batch that lies in the output folder).
    void reserve(const QString& name);
    // Second reading, in row order: the name the row gets.
    QString give(const QString& wish);
    // The same for a wish no other row can have (the row's number): only a reserved
    // name is changed, and nothing is kept.
    QString giveDistinct(const QString& wish);

private:
    enum class State : quint8 { Claimed, Given };
    static quint64 keyOf(const QString& name);

    // Only a 64-bit hash of each name is kept: a table of millions of named rows stays
    // small. Two names with one hash would only cost one of them a suffix.
    QHash<quint64, State> names_;
    QHash<quint64, int> nextSuffix_; // by the wished name's key
};

} // namespace kelvane
