#include "app/design_loading.h"

#include "centre/centre_pictures.h"
#include "centre/emblem.h"
#include "document/design_apply.h"
#include "document/design_json.h"
#include "platform/errors.h"
#include "ringtext/quote_conversion.h"

namespace kelvane {

void loadStartupDesign(SealDocument& doc, StartupEmblem emblem) {
    resetToStartup(doc,
                   emblem == StartupEmblem::FromFile ? centrePictureSample() : builtInEmblem());
}

// A design with "Quotation marks" on gets its quotes converted as the window's check box
// converts them when the file sets it, so that the command line draws the seal the window
// shows.
DesignFileResult readDesignInto(const QString& path, SealDocument& doc) {
    DesignFile f;
    DesignFileResult r = readDesignAnyFormat(path, f);
    if (r.ok())
        r = applyDesign(f, path, doc);
    if (r.ok() && doc.Controls.QuotationMarks)
        for (QTextDocument* text :
             {doc.TopLines.get(), doc.BottomLines.get(), doc.CentreLines.get()})
            convertQuotes(*text);
    return r;
}

void loadDesignFile(SealDocument& doc, const QString& path) {
    const DesignFileResult r = readDesignInto(path, doc);
    if (!r.ok())
        throw FileError(r.message);
}

} // namespace kelvane
