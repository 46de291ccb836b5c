<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>kelvane::EngravingCheckWindow</name>
    <message>
        <source>Check for engraving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinnest line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrowest gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest capitals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing too thin, too narrow or too small: ready for engraving.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ProductionExportDialog</name>
    <message>
        <source>Export for production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution of 1-bit files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as designed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the seal&apos;s size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4, the seal at the sheet place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>created seal with its effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::TForm1</name>
    <message>
        <source>Export for production...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for engraving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
