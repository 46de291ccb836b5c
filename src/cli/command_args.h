#pragma once
// Reading the options of a headless command: "--name value" pairs and at most one
// design file.
#include "platform/errors.h"

#include <QCoreApplication>
#include <QStringList>

namespace kelvane {

class CommandArgs {
public:
    // args[0] is the command's name.
    explicit CommandArgs(const QStringList& args) : args_(args) {}

    // Walks the arguments; option(name) is called for each "-x"/"--x" with the reader
    // positioned so that value() takes the next argument. Throws KelvaneError for a
    // second design file.
    template <typename Option> QString walk(Option option) {
        QString design;
        for (i_ = 1; i_ < args_.size(); ++i_) {
            const QString& a = args_[i_];
            if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
                if (!option(a))
                    throw KelvaneError(
                        QCoreApplication::translate("kelvane::CommandArgs", "unknown option %1")
                            .arg(a));
            } else if (design.isEmpty()) {
                design = a;
            } else {
                throw KelvaneError(QCoreApplication::translate("kelvane::CommandArgs",
                                                               "only one design file at a time"));
            }
        }
        return design;
    }

    QString value(const QString& what) {
        if (++i_ >= args_.size())
            throw KelvaneError(QCoreApplication::translate("kelvane::CommandArgs", "%1 needs %2")
                                   .arg(args_[i_ - 1], what));
        return args_[i_];
    }
    int intValue(const QString& what) {
        const QString v = value(what);
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok)
            throw KelvaneError(QCoreApplication::translate("kelvane::CommandArgs",
                                                           "%1: '%2' is not a whole number")
                                   .arg(args_[i_ - 1], v));
        return n;
    }
    double mmValue() {
        const QString v =
            value(QCoreApplication::translate("kelvane::CommandArgs", "a length in mm"));
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            throw KelvaneError(
                QCoreApplication::translate("kelvane::CommandArgs", "%1: '%2' is not a number")
                    .arg(args_[i_ - 1], v));
        return d;
    }

private:
    const QStringList& args_;
    int i_ = 1;
};

} // namespace kelvane
