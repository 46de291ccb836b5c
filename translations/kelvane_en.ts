<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>kelvane::CheckCommand</name>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::FindingsBar</name>
    <message numerus="yes">
        <source>Layout: %n finding(s)</source>
        <translation>
            <numerusform>Layout: %n finding</numerusform>
            <numerusform>Layout: %n findings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::StampCommand</name>
    <message numerus="yes">
        <source>Stamped %n pages of %1 into %2</source>
        <translation>
            <numerusform>Stamped %n page of %1 into %2</numerusform>
            <numerusform>Stamped %n pages of %1 into %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::StampPdfDialog</name>
    <message numerus="yes">
        <source>Stamped %n pages into %1.</source>
        <translation>
            <numerusform>Stamped %n page into %1.</numerusform>
            <numerusform>Stamped %n pages into %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
