<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Sentences</name>
    <message numerus="yes">
        <source>%n decimal places</source>
        <extracomment>The setting of a spin button of a display&apos;s decimal places (0 or 2 to 13), as a screen reader speaks it</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
