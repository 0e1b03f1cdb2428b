<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>RunSummary</name>
    <message>
        <source>Paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary time %1 seconds, velocity %2 kilometres per second, inertial mass %3 kilograms, length %4 metres, time on board %5 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveTargetText</name>
    <message>
        <source>%1 changed while it was being saved, and was left as it is. Choose the name again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to the folder %2, not to a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to the named pipe (FIFO) %2, not to a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to the socket %2, not to a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to the device %2, not to a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a socket, not a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a device, not a file. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace %2? The link stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist yet.
Do you want to save to %2? The link stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sentences</name>
    <message>
        <source>Rest mass must be greater than 0, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest mass is too small to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force is too large for this rest mass: the acceleration cannot be computed. Type a smaller force, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest mass must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest mass is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed of light is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run ended at tick %1, before the speed limit: the inertial mass no longer fits a double (above %2 kg).</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the largest number a double holds, 1.8E+308</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run ended at tick %1: the velocity sum no longer fits the exact decimal type (its magnitude would pass %2 km/s).</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the largest magnitude of the exact decimal type, 7,9E+28 or 7.9E+28</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run ended at tick %1, before the speed limit: a value could not be computed.</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <extracomment>The setting of a spin button of a display&apos;s decimal places, as a screen reader speaks it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n decimal places</source>
        <extracomment>The setting of a spin button of a display&apos;s decimal places (0 or 2 to 13), as a screen reader speaks it</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessivarne::ChartCanvas</name>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v (km/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>special relativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c = %1 km/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertial mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/m₀ (logarithmic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/m₀, this model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length seen from the stationary system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/L₀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/L₀, this model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>τ (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>τ, on board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>τ = t, stationary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 s of stationary time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton&apos;s %1 km/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton&apos;s reached the speed of light at %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velocity %1 km/s; special relativity&apos;s %2 km/s; %3; the speed of light is %4 km/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the inertial mass is %1 times the rest mass, %2 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the length seen from the stationary system is %1 times the proper length, %2 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time on board is %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessivarne::ChartWindow</name>
    <message>
        <source>Tessivarne Brondimaxel! - Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity, inertial mass, length and time on board against the stationary time, in four plots that tell their latest values; every figure of the run is on the Table page (Ctrl+Tab).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run yet: the table fills as a run goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows, one for each second of stationary time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows, one for each %2 s of stationary time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-separated tables (*.tsv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessivarne::Form1</name>
    <message>
        <source>Increase/Decrease decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessivarne Brondimaxel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Mass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelaration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km/sec^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertial Mass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length measurement from a stationary system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary system:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelarated system:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time ffwd factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axlarate to Warp#1 Zarnik !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initaliz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starship among the stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newtons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time fast-forward factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated seconds per real second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometres per second squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometres per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertial mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length seen from the stationary system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary system time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerated system time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or continue the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal places of acceleration and velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal places of inertial mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal places of length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal places of accelerated system time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessivarne::RunTableModel</name>
    <message>
        <source>t (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a (km/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v (km/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>τ (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v, special relativity (km/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v, Newton (km/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary time t, seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration a, kilometres per second squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity v, kilometres per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertial mass m, kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length L seen from the stationary system, metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on board τ, seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity of special relativity, kilometres per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity of Newton, kilometres per second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessivarne::RunTableView</name>
    <message>
        <source>Table of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per tick the chart keeps; Ctrl+C copies the selected rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessivarne::SaveFileDialog</name>
    <message>
        <source>Look &amp;in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long for this folder&apos;s file system: it takes names of up to %1 bytes, and this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
