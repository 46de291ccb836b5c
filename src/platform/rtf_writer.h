#pragma once
// An editor's document as a complete RTF document, in the form the Windows rich-text
// control saves it:
//
//   {\rtf1\ansi\ansicpg1251\deff0\deflang1049{\fonttbl{\f0\fnil\fcharset204 Arial;}}
//   {\colortbl ;\red255\green0\blue0;}
//   \viewkind4\uc1\pard\cf1\f0\fs30 \'cf\'e5\'f7\'e0\'f2\'fc\par
//   }
//
// One font-table entry per face and charset, one colour-table entry per colour used
// (entry 0 is "automatic"), 8-bit text as \'xx in the code page of the character's
// charset and \uN? for a character that code page cannot hold. Every paragraph,
// the last one too, ends with \par.
#include <QByteArray>
#include <QTextDocument>

namespace kelvane {

// A character whose charset is 1 (DEFAULT) is written with the charset the control
// reports for it: that of the system code page (0 on a Latin system, 204 on a Cyrillic
// one).
QByteArray writeRtf(const QTextDocument& document);

} // namespace kelvane
