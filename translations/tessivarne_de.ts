<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Opens the window of Tessivarne Brondimaxel!: a body pushed by a constant force as it
nears the speed of light, its velocity, inertial mass, length and clocks shown
second by second.</source>
        <extracomment>The window program&apos;s --help, below its usage line; lines of at most 80 characters</extracomment>
        <translation>Öffnet das Fenster von Tessivarne Brondimaxel!: ein Körper, den eine konstante
Kraft an die Lichtgeschwindigkeit heranschiebt, Sekunde für Sekunde mit seiner
Geschwindigkeit, trägen Masse, Länge und seinen Uhren.</translation>
    </message>
    <message>
        <source>
The window also takes the Qt toolkit&apos;s own options, such as -platform NAME and
-style NAME; anything else on the command line is ignored, with a line on
stderr. For a run without a window, use tessivarne-run.

Exit status:
  0  the window was closed
  1  no window could be opened: there is no usable display, or the platform
     plugin asked for is unknown
</source>
        <extracomment>The end of the window program&apos;s --help, after its options; lines of at most 80 characters</extracomment>
        <translation>
Das Fenster nimmt auch die eigenen Optionen des Qt-Toolkits an, etwa
-platform NAME und -style NAME; alles andere auf der Befehlszeile wird mit
einer Zeile auf stderr übergangen. Eine Simulation ohne Fenster rechnet
tessivarne-run.

Exit-Status:
  0  das Fenster wurde geschlossen
  1  es ließ sich kein Fenster öffnen: Es gibt keine nutzbare Anzeige, oder das
     verlangte Plattform-Plugin ist unbekannt
</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of the window program&apos;s --help; %1 is the program&apos;s name, tessivarne</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>Paused.</source>
        <extracomment>What a screen reader is told as a run pauses, before the figures of the displays</extracomment>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Stationary time %1, velocity %2, inertial mass %3, length %4, time on board %5.</source>
        <extracomment>What a screen reader is told of the displays after &quot;Paused.&quot; or why a run ended: %1 is the stationary time (&quot;1649 seconds&quot;), %2 the velocity (&quot;82,449998962990 kilometres per second&quot;), %3 the inertial mass (&quot;4,000000151067 kilograms&quot;), %4 the length (&quot;0,799999969787 metres&quot;), %5 the time on board (&quot;1648,999979222070 seconds&quot;), each a figure with its unit</extracomment>
        <translation>Nach %1 im ruhenden System: Geschwindigkeit %2, träge Masse %3, Länge %4, Zeit an Bord %5.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>Force must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>Die Kraft muss eine Zahl sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Rest mass must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse muss eine Zahl sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Length must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>Die Länge muss eine Zahl sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Force is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>Die Kraft ist zu groß, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Rest mass is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse ist zu groß, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Length is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>Die Länge ist zu groß, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Rest mass must be greater than 0, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse muss größer als 0 sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Rest mass is too small to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse ist zu klein, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Force is too large for this rest mass: the acceleration cannot be computed. Type a smaller force, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>Die Kraft ist für diese Ruhemasse zu groß: Die Beschleunigung lässt sich nicht berechnen. Geben Sie eine kleinere Kraft ein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>the run ended at tick %1, before the speed limit: the inertial mass no longer fits a double (above %2 kg)</source>
        <extracomment>%1 is the tick where the run ended (seconds of stationary time); %2 the largest double, 1.8E+308</extracomment>
        <translation>die Simulation endete bei Schritt %1, vor Erreichen der Grenzgeschwindigkeit: die träge Masse passt nicht mehr in einen double-Wert (über %2 kg)</translation>
    </message>
    <message>
        <source>the run ended at tick %1: the inertial mass no longer fits a double (above %2 kg)</source>
        <translation>die Simulation endete bei Schritt %1: die träge Masse passt nicht mehr in einen double-Wert (über %2 kg)</translation>
    </message>
    <message>
        <source>the run ended at tick %1, before the speed limit: the velocity sum no longer fits the exact decimal type (its magnitude would pass %2 km/s)</source>
        <extracomment>%1 is the tick where the run ended (seconds of stationary time); %2 the largest magnitude of the exact decimal type, 7,9E+28 or 7.9E+28</extracomment>
        <translation>die Simulation endete bei Schritt %1, vor Erreichen der Grenzgeschwindigkeit: die Geschwindigkeitssumme passt nicht mehr in den exakten Dezimaltyp (ihr Betrag würde %2 km/s überschreiten)</translation>
    </message>
    <message>
        <source>the run ended at tick %1: the velocity sum no longer fits the exact decimal type (its magnitude would pass %2 km/s)</source>
        <translation>die Simulation endete bei Schritt %1: die Geschwindigkeitssumme passt nicht mehr in den exakten Dezimaltyp (ihr Betrag würde %2 km/s überschreiten)</translation>
    </message>
    <message>
        <source>the run ended at tick %1, before the speed limit: a value could not be computed</source>
        <extracomment>%1 is the tick where the run ended (seconds of stationary time)</extracomment>
        <translation>die Simulation endete bei Schritt %1, vor Erreichen der Grenzgeschwindigkeit: ein Wert ließ sich nicht berechnen</translation>
    </message>
    <message>
        <source>the run ended at tick %1: a value could not be computed</source>
        <translation>die Simulation endete bei Schritt %1: ein Wert ließ sich nicht berechnen</translation>
    </message>
    <message>
        <source>Usage: tessivarne-run [OPTION]...
Runs a body pushed by a constant force towards the speed of light, without a
window and without pauses, and prints the run as a tab-separated table.

  --force TEXT    force in N (default 200)
  --mass TEXT     rest mass in kg (default 4)
  --length TEXT   proper length in m (default 0.8, written in the locale)
  --ticks N       stop after N ticks unless the run ends first
                  (default: run until the speed limit)
  --every N       print every Nth tick and always the last one (default 1)
  --locale NAME   read and write numbers as in locale NAME, such as de_DE
                  or en_US (default: the user&apos;s locale)
  --displays      add six columns: what the window&apos;s displays show
  --places N      decimal places of the displays, %1 to %2 (default %3)
  --help          show this help and exit
  --version       show the version and exit

The texts are read as the window reads its input fields. Columns: stationary
time t (s), acceleration a (km/s^2), velocity accumulator v_sum and velocity v
(km/s), inertial mass m (kg), length L (m), accelerated-system time tau (s).
With --displays, then the displays of acceleration (Label17), velocity
(Label18), inertial mass (Label19), length (Label24), stationary time
(Label20) and accelerated-system time (Label21), as the window shows them
after the tick; --places sets the places of all four that have them.
A last line starting with &apos;end&apos; shows the tick that reached the speed limit,
and the displays as they are at the end; a run that ends otherwise, because
a value no longer fits a double or the velocity sum the exact decimal type,
also says why on stderr.

Every line is written whole or not at all. Interrupted (Ctrl+C, SIGINT) or
sent SIGTERM or SIGHUP, the runner stops after the tick it is computing,
writes out the lines it has computed and ends by that signal: the output is
the run&apos;s first lines, each whole, without the end line. A second such
signal ends it at once. Output that stops fitting (a full disk) also ends
with a whole line.

Exit status:
  0  the run, or the help or version, was written in full
  1  the output could not be written (a full disk, a closed output)
  2  input that cannot be run, or a bad option
  128+N  ended by signal N: 130 interrupted (SIGINT), 143 SIGTERM,
         129 SIGHUP, 141 SIGPIPE (its reader stopped early, as head does)
</source>
        <extracomment>The runner&apos;s --help; lines of at most 80 characters. %1 and %2 are the least and most decimal places, %3 the places by default. The option names, and Label17 to Label24, stay as they are</extracomment>
        <translation>Aufruf: tessivarne-run [OPTION]...
Simuliert ohne Fenster und ohne Pausen einen Körper, den eine konstante Kraft
an die Lichtgeschwindigkeit heranschiebt, und gibt die Simulation als
tabulatorgetrennte Tabelle aus.

  --force TEXT    Kraft in N (Vorgabe 200)
  --mass TEXT     Ruhemasse in kg (Vorgabe 4)
  --length TEXT   Eigenlänge in m (Vorgabe 0.8, in der Locale geschrieben)
  --ticks N       nach N Schritten anhalten, wenn die Simulation nicht vorher
                  endet (Vorgabe: bis zur Grenzgeschwindigkeit)
  --every N       jeden N-ten Schritt ausgeben, den letzten immer (Vorgabe 1)
  --locale NAME   Zahlen wie in der Locale NAME lesen und schreiben, etwa
                  de_DE oder en_US (Vorgabe: die Locale des Benutzers)
  --displays      sechs Spalten anfügen: was die Anzeigen des Fensters zeigen
  --places N      Nachkommastellen der Anzeigen, %1 bis %2 (Vorgabe %3)
  --help          diese Hilfe anzeigen und beenden
  --version       die Version anzeigen und beenden

Die Texte werden gelesen, wie das Fenster seine Eingabefelder liest. Spalten:
Zeit im ruhenden System t (s), Beschleunigung a (km/s^2), Summe der
Geschwindigkeit v_sum und Geschwindigkeit v (km/s), träge Masse m (kg),
Länge L (m), Zeit im beschleunigten System tau (s). Mit --displays danach die
Anzeigen von Beschleunigung (Label17), Geschwindigkeit (Label18), träger
Masse (Label19), Länge (Label24), Zeit im ruhenden System (Label20) und Zeit
im beschleunigten System (Label21), wie das Fenster sie nach dem Schritt
zeigt; --places setzt die Stellen aller vier, die welche haben.
Eine letzte Zeile, die mit &apos;end&apos; beginnt, zeigt den Schritt, der die
Grenzgeschwindigkeit erreichte, und die Anzeigen, wie sie am Ende stehen;
eine Simulation, die anders endet, weil ein Wert nicht mehr in einen
double-Wert oder die Geschwindigkeitssumme nicht mehr in den exakten
Dezimaltyp passt, sagt zudem auf stderr, warum.

Jede Zeile wird ganz oder gar nicht geschrieben. Unterbrochen (Strg+C,
SIGINT) oder mit SIGTERM oder SIGHUP beendet, hält das Programm nach dem
Schritt an, den es gerade rechnet, schreibt die berechneten Zeilen aus und
endet durch dieses Signal: Die Ausgabe sind die ersten Zeilen der Simulation,
jede ganz, ohne die end-Zeile. Ein zweites solches Signal beendet es sofort.
Eine Ausgabe, die nicht mehr Platz findet (eine volle Platte), endet
ebenfalls mit einer ganzen Zeile.

Exit-Status:
  0  die Simulation oder die Hilfe oder Version wurde vollständig geschrieben
  1  die Ausgabe ließ sich nicht schreiben (eine volle Platte, eine
     geschlossene Ausgabe)
  2  Eingaben, die sich nicht simulieren lassen, oder eine falsche Option
  128+N  durch Signal N beendet: 130 unterbrochen (SIGINT), 143 SIGTERM,
         129 SIGHUP, 141 SIGPIPE (der Leser hörte früh auf, wie head es tut)
</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large: at most %3</source>
        <extracomment>%1 is an option, --ticks or --every; %2 its value as typed; %3 the largest count, 9223372036854775807</extracomment>
        <translation>%1: „%2“ ist zu groß: höchstens %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of %3 or more</source>
        <extracomment>%1 is an option, --ticks or --every; %2 its value as typed; %3 the least count, 0 or 1</extracomment>
        <translation>%1: „%2“ ist keine ganze Zahl ab %3</translation>
    </message>
    <message>
        <source>--places: &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the value of --places as typed; %2 the most decimal places, 13</extracomment>
        <translation>--places: „%1“ ist keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <extracomment>%1 is the argument as typed</extracomment>
        <translation>unbekannte Option „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>--displays: takes no value</source>
        <translation>--displays: nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1: a value is missing</source>
        <extracomment>%1 is the option, such as --force</extracomment>
        <translation>%1: ein Wert fehlt</translation>
    </message>
    <message>
        <source>--locale: &apos;%1&apos; is not a known locale</source>
        <extracomment>%1 is the value of --locale as typed</extracomment>
        <translation>--locale: „%1“ ist keine bekannte Locale</translation>
    </message>
</context>
<context>
    <name>SaveTargetText</name>
    <message>
        <source>%1 changed while it was being saved, and was left as it is. Choose the name again.</source>
        <translation>%1 hat sich beim Speichern geändert und wurde gelassen, wie es ist. Wählen Sie den Namen noch einmal.</translation>
    </message>
    <message>
        <source>%1 is a link to the folder %2, not to a file. Choose another name.</source>
        <translation>%1 ist eine Verknüpfung auf den Ordner %2, nicht auf eine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a link to the named pipe (FIFO) %2, not to a file. Choose another name.</source>
        <translation>%1 ist eine Verknüpfung auf die benannte Pipe (FIFO) %2, nicht auf eine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a link to the socket %2, not to a file. Choose another name.</source>
        <translation>%1 ist eine Verknüpfung auf den Socket %2, nicht auf eine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a link to the device %2, not to a file. Choose another name.</source>
        <translation>%1 ist eine Verknüpfung auf das Gerät %2, nicht auf eine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Choose another name.</source>
        <translation>%1 ist ein Ordner, keine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file. Choose another name.</source>
        <translation>%1 ist eine benannte Pipe (FIFO), keine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file. Choose another name.</source>
        <translation>%1 ist ein Socket, keine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file. Choose another name.</source>
        <translation>%1 ist ein Gerät, keine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace %2? The link stays as it is.</source>
        <translation>%1 ist eine Verknüpfung auf %2, das bereits vorhanden ist.
Möchten Sie %2 ersetzen? Die Verknüpfung bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist yet.
Do you want to save to %2? The link stays as it is.</source>
        <translation>%1 ist eine Verknüpfung auf %2, das noch nicht vorhanden ist.
Möchten Sie unter %2 speichern? Die Verknüpfung bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>Sentences</name>
    <message>
        <source>Rest mass must be greater than 0, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse muss größer als 0 sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Rest mass is too small to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse ist zu klein, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Force is too large for this rest mass: the acceleration cannot be computed. Type a smaller force, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>Die Kraft ist für diese Ruhemasse zu groß: Die Beschleunigung lässt sich nicht berechnen. Geben Sie eine kleinere Kraft ein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Force must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>Die Kraft muss eine Zahl sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Rest mass must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse muss eine Zahl sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Length must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>Die Länge muss eine Zahl sein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Force is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>Die Kraft ist zu groß, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Rest mass is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>Die Ruhemasse ist zu groß, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>Length is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>Die Länge ist zu groß, um damit zu rechnen. Geben Sie eine Zahl wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>The speed of light is reached.</source>
        <translation>Die Lichtgeschwindigkeit ist erreicht.</translation>
    </message>
    <message>
        <source>The run ended.</source>
        <translation>Die Simulation ist beendet.</translation>
    </message>
    <message>
        <source>The run ended at tick %1, before the speed limit: the inertial mass no longer fits a double (above %2 kg).</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the largest number a double holds, 1.8E+308</extracomment>
        <translation>Die Simulation endete bei Schritt %1, vor Erreichen der Grenzgeschwindigkeit: Die träge Masse passt nicht mehr in einen double-Wert (über %2 kg).</translation>
    </message>
    <message>
        <source>The run ended at tick %1: the velocity sum no longer fits the exact decimal type (its magnitude would pass %2 km/s).</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the largest magnitude of the exact decimal type, 7,9E+28 or 7.9E+28</extracomment>
        <translation>Die Simulation endete bei Schritt %1: Die Geschwindigkeitssumme passt nicht mehr in den exakten Dezimaltyp (ihr Betrag würde %2 km/s überschreiten).</translation>
    </message>
    <message>
        <source>The run ended at tick %1, before the speed limit: a value could not be computed.</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time</extracomment>
        <translation>Die Simulation endete bei Schritt %1, vor Erreichen der Grenzgeschwindigkeit: Ein Wert ließ sich nicht berechnen.</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <extracomment>The setting of a spin button of a display&apos;s decimal places, as a screen reader speaks it</extracomment>
        <translation>1 Nachkommastelle</translation>
    </message>
    <message numerus="yes">
        <source>%n decimal places</source>
        <extracomment>The setting of a spin button of a display&apos;s decimal places (0 or 2 to 13), as a screen reader speaks it</extracomment>
        <translation>
            <numerusform>%n Nachkommastelle</numerusform>
            <numerusform>%n Nachkommastellen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenFigures</name>
    <message>
        <source>%1 second</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 1649 or 1648,999979222070) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kilometre per second</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 Kilometer pro Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilometres per second</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 82,449998962990) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 Kilometer pro Sekunde</numerusform>
            <numerusform>%1 Kilometer pro Sekunde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kilogram</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 Kilogramm</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 4,000000151067) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 Kilogramm</numerusform>
            <numerusform>%1 Kilogramm</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 metre</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 Meter</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 0,799999969787) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 Meter</numerusform>
            <numerusform>%1 Meter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>%1 is the system&apos;s words for what failed, such as &quot;No space left on device&quot;</extracomment>
        <translation>die Ausgabe lässt sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>tessivarne::ChartCanvas</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>v (km/s)</source>
        <translation>v (km/s)</translation>
    </message>
    <message>
        <source>this model</source>
        <translation>dieses Modell</translation>
    </message>
    <message>
        <source>special relativity</source>
        <translation>spezielle Relativitätstheorie</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>c = %1 km/s</source>
        <translation>c = %1 km/s</translation>
    </message>
    <message>
        <source>Inertial mass</source>
        <translation>Träge Masse</translation>
    </message>
    <message>
        <source>m/m₀ (logarithmic)</source>
        <translation>m/m₀ (logarithmisch)</translation>
    </message>
    <message>
        <source>m/m₀, this model</source>
        <translation>m/m₀, dieses Modell</translation>
    </message>
    <message>
        <source>Length seen from the stationary system</source>
        <translation>Länge vom ruhenden System aus gesehen</translation>
    </message>
    <message>
        <source>L/L₀</source>
        <translation>L/L₀</translation>
    </message>
    <message>
        <source>L/L₀, this model</source>
        <translation>L/L₀, dieses Modell</translation>
    </message>
    <message>
        <source>Time on board</source>
        <translation>Zeit an Bord</translation>
    </message>
    <message>
        <source>τ (s)</source>
        <translation>τ (s)</translation>
    </message>
    <message>
        <source>τ, on board</source>
        <translation>τ, an Bord</translation>
    </message>
    <message>
        <source>τ = t, stationary</source>
        <translation>τ = t, ruhendes System</translation>
    </message>
    <message>
        <source>No run yet.</source>
        <translation>Noch keine Simulation.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: velocity %2 km/s; special relativity&apos;s %3 km/s; Newton&apos;s %4 km/s; the speed of light is %5 km/s.</source>
        <extracomment>The velocity plot&apos;s description: %1 the stationary time in seconds, %2 the run&apos;s velocity, %3 that of special relativity, %4 Newton&apos;s, %5 the speed of light, in km/s</extracomment>
        <translation>Bei %1 s im ruhenden System: Geschwindigkeit %2 km/s; nach der speziellen Relativitätstheorie %3 km/s; nach Newton %4 km/s; die Lichtgeschwindigkeit beträgt %5 km/s.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: velocity %2 km/s; special relativity&apos;s %3 km/s; Newton&apos;s reached the speed of light at %4 s; the speed of light is %5 km/s.</source>
        <extracomment>The velocity plot&apos;s description: %1 the stationary time in seconds, %2 the run&apos;s velocity, %3 that of special relativity, in km/s; %4 the stationary time in seconds when Newton&apos;s velocity reached the speed of light, %5 the speed of light in km/s</extracomment>
        <translation>Bei %1 s im ruhenden System: Geschwindigkeit %2 km/s; nach der speziellen Relativitätstheorie %3 km/s; nach Newton war die Lichtgeschwindigkeit bei %4 s erreicht; die Lichtgeschwindigkeit beträgt %5 km/s.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: the inertial mass is %2 times the rest mass, %3 kg.</source>
        <extracomment>The mass plot&apos;s description: %1 the stationary time in seconds, %2 the inertial mass over the rest mass, %3 the inertial mass in kilograms</extracomment>
        <translation>Bei %1 s im ruhenden System: Die träge Masse beträgt das %2-Fache der Ruhemasse, %3 kg.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: the length seen from the stationary system is %2 times the proper length, %3 m.</source>
        <extracomment>The length plot&apos;s description: %1 the stationary time in seconds, %2 the length seen from the stationary system over the proper length, %3 that length in metres</extracomment>
        <translation>Bei %1 s im ruhenden System: Die vom ruhenden System aus gesehene Länge beträgt das %2-Fache der Eigenlänge, %3 m.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: the time on board is %2 s.</source>
        <extracomment>The time plot&apos;s description: %1 the stationary time, %2 the time on board, in seconds</extracomment>
        <translation>Bei %1 s im ruhenden System: Die Zeit an Bord beträgt %2 s.</translation>
    </message>
</context>
<context>
    <name>tessivarne::ChartWindow</name>
    <message>
        <source>Tessivarne Brondimaxel! - Chart</source>
        <translation>Tessivarne Brondimaxel! - Diagramm</translation>
    </message>
    <message>
        <source>Chart of the run</source>
        <translation>Diagramm der Simulation</translation>
    </message>
    <message>
        <source>Velocity, inertial mass, length and time on board against the stationary time, in four plots that tell their latest values; every figure of the run is on the Table page (Ctrl+Tab).</source>
        <translation>Geschwindigkeit, träge Masse, Länge und Zeit an Bord über der Zeit im ruhenden System, in vier Diagrammen, die ihre neuesten Werte nennen; alle Zahlen der Simulation stehen auf der Seite Tabelle (Strg+Tab).</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Save &amp;picture…</source>
        <translation>&amp;Bild speichern…</translation>
    </message>
    <message>
        <source>&amp;Save table…</source>
        <translation>Tabelle &amp;speichern…</translation>
    </message>
    <message>
        <source>No run yet: the table fills as a run goes on.</source>
        <translation>Noch keine Simulation: Die Tabelle füllt sich, während eine Simulation läuft.</translation>
    </message>
    <message>
        <source>The picture could not be written to %1: %2.</source>
        <translation>Das Bild ließ sich nicht in %1 schreiben: %2.</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2.</source>
        <translation>Die Tabelle ließ sich nicht in %1 schreiben: %2.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>Tab-separated tables (*.tsv *.txt);;All files (*)</source>
        <translation>Tabulatorgetrennte Tabellen (*.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>1 row, one for each second of stationary time.</source>
        <translation>1 Zeile, eine für jede Sekunde im ruhenden System.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, one for each second of stationary time.</source>
        <extracomment>The line below the table: how many rows it has (2 or more), a row for each tick</extracomment>
        <translation>
            <numerusform>%n Zeile, eine für jede Sekunde im ruhenden System.</numerusform>
            <numerusform>%n Zeilen, eine für jede Sekunde im ruhenden System.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows, one for each %1 s of stationary time.</source>
        <extracomment>The line below the table: how many rows it has (more than 2000); %1 is how many seconds of stationary time lie between two rows, 2 or more</extracomment>
        <translation>
            <numerusform>%n Zeile, eine alle %1 s im ruhenden System.</numerusform>
            <numerusform>%n Zeilen, eine alle %1 s im ruhenden System.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessivarne::Form1</name>
    <message>
        <source>Increase/Decrease decimal places</source>
        <translation>Nachkommastellen erhöhen/verringern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Initialize</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Chart of the run</source>
        <translation>&amp;Diagramm der Simulation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>A starship among the stars</source>
        <translation>Ein Raumschiff zwischen den Sternen</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Newtons</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Rest mass</source>
        <translation>Ruhemasse</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Time fast-forward factor</source>
        <translation>Zeitrafferfaktor</translation>
    </message>
    <message>
        <source>Simulated seconds per real second</source>
        <translation>Simulierte Sekunden pro echter Sekunde</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Kilometres per second squared</source>
        <translation>Kilometer pro Quadratsekunde</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Kilometres per second</source>
        <translation>Kilometer pro Sekunde</translation>
    </message>
    <message>
        <source>Inertial mass</source>
        <translation>Träge Masse</translation>
    </message>
    <message>
        <source>Length seen from the stationary system</source>
        <translation>Länge vom ruhenden System aus gesehen</translation>
    </message>
    <message>
        <source>Stationary system time</source>
        <translation>Zeit im ruhenden System</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Accelerated system time</source>
        <translation>Zeit im beschleunigten System</translation>
    </message>
    <message>
        <source>Start or continue the run</source>
        <translation>Die Simulation starten oder fortsetzen</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Von vorn beginnen</translation>
    </message>
    <message>
        <source>Pause the run</source>
        <translation>Die Simulation anhalten</translation>
    </message>
    <message>
        <source>Decimal places of acceleration and velocity</source>
        <translation>Nachkommastellen von Beschleunigung und Geschwindigkeit</translation>
    </message>
    <message>
        <source>Decimal places of inertial mass</source>
        <translation>Nachkommastellen der trägen Masse</translation>
    </message>
    <message>
        <source>Decimal places of length</source>
        <translation>Nachkommastellen der Länge</translation>
    </message>
    <message>
        <source>Decimal places of accelerated system time</source>
        <translation>Nachkommastellen der Zeit im beschleunigten System</translation>
    </message>
</context>
<context>
    <name>tessivarne::RunTableModel</name>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>a (km/s²)</source>
        <translation>a (km/s²)</translation>
    </message>
    <message>
        <source>v (km/s)</source>
        <translation>v (km/s)</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>L (m)</source>
        <translation>L (m)</translation>
    </message>
    <message>
        <source>τ (s)</source>
        <translation>τ (s)</translation>
    </message>
    <message>
        <source>v, special relativity (km/s)</source>
        <translation>v, spezielle Relativitätstheorie (km/s)</translation>
    </message>
    <message>
        <source>v, Newton (km/s)</source>
        <translation>v, Newton (km/s)</translation>
    </message>
    <message>
        <source>Stationary time t, seconds</source>
        <translation>Zeit t im ruhenden System, Sekunden</translation>
    </message>
    <message>
        <source>Acceleration a, kilometres per second squared</source>
        <translation>Beschleunigung a, Kilometer pro Quadratsekunde</translation>
    </message>
    <message>
        <source>Velocity v, kilometres per second</source>
        <translation>Geschwindigkeit v, Kilometer pro Sekunde</translation>
    </message>
    <message>
        <source>Inertial mass m, kilograms</source>
        <translation>Träge Masse m, Kilogramm</translation>
    </message>
    <message>
        <source>Length L seen from the stationary system, metres</source>
        <translation>Länge L vom ruhenden System aus gesehen, Meter</translation>
    </message>
    <message>
        <source>Time on board τ, seconds</source>
        <translation>Zeit an Bord τ, Sekunden</translation>
    </message>
    <message>
        <source>Velocity of special relativity, kilometres per second</source>
        <translation>Geschwindigkeit nach der speziellen Relativitätstheorie, Kilometer pro Sekunde</translation>
    </message>
    <message>
        <source>Velocity of Newton, kilometres per second</source>
        <translation>Geschwindigkeit nach Newton, Kilometer pro Sekunde</translation>
    </message>
</context>
<context>
    <name>tessivarne::RunTableView</name>
    <message>
        <source>Table of the run</source>
        <translation>Tabelle der Simulation</translation>
    </message>
    <message>
        <source>One row per tick the chart keeps; Ctrl+C copies the selected rows</source>
        <translation>Eine Zeile für jeden Schritt, den das Diagramm behält; Strg+C kopiert die ausgewählten Zeilen</translation>
    </message>
</context>
<context>
    <name>tessivarne::SaveFileDialog</name>
    <message>
        <source>Look &amp;in:</source>
        <translation>Suchen &amp;in:</translation>
    </message>
    <message>
        <source>Parent folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>Unter %1 gibt es keinen Ordner.</translation>
    </message>
    <message>
        <source>The name is too long for this folder&apos;s file system: it takes names of up to %1 bytes, and this one has %2.</source>
        <translation>Der Name ist zu lang für das Dateisystem dieses Ordners: Es nimmt Namen mit bis zu %1 Bytes an, und dieser hat %2.</translation>
    </message>
</context>
</TS>
