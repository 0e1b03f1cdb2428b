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
    <message>
        <source>Keys:</source>
        <extracomment>The heading of the keys in the window program&apos;s --help</extracomment>
        <translation>Tasten:</translation>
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
    <message>
        <source>The chart: velocity, inertial mass, length and time on board against the stationary time</source>
        <translation>Das Diagramm: Geschwindigkeit, träge Masse, Länge und Zeit an Bord über der Zeit im ruhenden System</translation>
    </message>
    <message>
        <source>The table: the figures of the points the chart keeps</source>
        <translation>Die Tabelle: die Zahlen der Punkte, die das Diagramm behält</translation>
    </message>
    <message>
        <source>Velocity (km/s), inertial mass over rest mass, length over proper length and time on board (s), against the stationary time t (s)</source>
        <translation>Geschwindigkeit (km/s), träge Masse durch Ruhemasse, Länge durch Eigenlänge und Zeit an Bord (s) über der Zeit t im ruhenden System (s)</translation>
    </message>
    <message>
        <source>A row a point of the run: t (s), a (km/s²), v (km/s), m (kg), L (m), τ (s), and the velocities of special relativity and Newton (km/s)</source>
        <translation>Eine Zeile je Punkt der Simulation: t (s), a (km/s²), v (km/s), m (kg), L (m), τ (s) und die Geschwindigkeiten der speziellen Relativitätstheorie und nach Newton (km/s)</translation>
    </message>
    <message>
        <source>How many rows the table has, and how far apart they are</source>
        <translation>Wie viele Zeilen die Tabelle hat und wie weit sie auseinanderliegen</translation>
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
    <message>
        <source>The force that pushes the body, in newtons (N)</source>
        <translation>Die Kraft, die den Körper schiebt, in Newton (N)</translation>
    </message>
    <message>
        <source>The body&apos;s mass at rest, in kilograms (kg)</source>
        <translation>Die Masse des Körpers in Ruhe, in Kilogramm (kg)</translation>
    </message>
    <message>
        <source>The body&apos;s length at rest, in metres (m)</source>
        <translation>Die Länge des Körpers in Ruhe, in Metern (m)</translation>
    </message>
    <message>
        <source>The time fast-forward factor: simulated seconds per real second</source>
        <translation>Der Zeitrafferfaktor: simulierte Sekunden pro echter Sekunde</translation>
    </message>
    <message>
        <source>The acceleration, in kilometres per second squared (km/s²)</source>
        <translation>Die Beschleunigung, in Kilometern pro Quadratsekunde (km/s²)</translation>
    </message>
    <message>
        <source>The velocity, in kilometres per second (km/s)</source>
        <translation>Die Geschwindigkeit, in Kilometern pro Sekunde (km/s)</translation>
    </message>
    <message>
        <source>The inertial mass, in kilograms (kg)</source>
        <translation>Die träge Masse, in Kilogramm (kg)</translation>
    </message>
    <message>
        <source>The length seen from the stationary system, in metres (m)</source>
        <translation>Die Länge vom ruhenden System aus gesehen, in Metern (m)</translation>
    </message>
    <message>
        <source>The time elapsed in the stationary system, in seconds (s)</source>
        <translation>Die im ruhenden System vergangene Zeit, in Sekunden (s)</translation>
    </message>
    <message>
        <source>The time elapsed on board, in the accelerated system, in seconds (s)</source>
        <translation>Die an Bord, im beschleunigten System, vergangene Zeit, in Sekunden (s)</translation>
    </message>
    <message>
        <source>Sets the time fast-forward factor: 1, 10, 100 or 1000</source>
        <translation>Stellt den Zeitrafferfaktor ein: 1, 10, 100 oder 1000</translation>
    </message>
    <message>
        <source>Starts the run, or continues it</source>
        <translation>Startet die Simulation oder setzt sie fort</translation>
    </message>
    <message>
        <source>Starts afresh: the displays and clocks back at their start</source>
        <translation>Beginnt von vorn: Anzeigen und Uhren wieder auf ihrem Anfang</translation>
    </message>
    <message>
        <source>Pauses the run</source>
        <translation>Hält die Simulation an</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>tessivarne::Keys</name>
    <message>
        <source>Opens the File menu</source>
        <translation>Öffnet das Menü Datei</translation>
    </message>
    <message>
        <source>Starts afresh, as Initaliz does: the displays and clocks back at their start</source>
        <translation>Beginnt von vorn, wie Initaliz: Anzeigen und Uhren wieder auf ihrem Anfang</translation>
    </message>
    <message>
        <source>Ends the program, from any of its windows</source>
        <translation>Beendet das Programm, aus jedem seiner Fenster</translation>
    </message>
    <message>
        <source>Opens the View menu</source>
        <translation>Öffnet das Menü Ansicht</translation>
    </message>
    <message>
        <source>Opens the chart of the run</source>
        <translation>Öffnet das Diagramm der Simulation</translation>
    </message>
    <message>
        <source>Opens the Help menu</source>
        <translation>Öffnet das Menü Hilfe</translation>
    </message>
    <message>
        <source>Opens the manual, from any of the windows at what it shows</source>
        <translation>Öffnet das Handbuch, aus jedem Fenster bei dem, was es zeigt</translation>
    </message>
    <message>
        <source>Lists the program&apos;s keys</source>
        <translation>Listet die Tasten des Programms auf</translation>
    </message>
    <message>
        <source>Types the credits into the window</source>
        <translation>Schreibt den Abspann ins Fenster</translation>
    </message>
    <message>
        <source>Clicks the button with the focus</source>
        <translation>Klickt die Schaltfläche mit dem Fokus</translation>
    </message>
    <message>
        <source>Steps the spin button with the focus: the time factor, or a display&apos;s decimal places</source>
        <translation>Verstellt das Drehfeld mit dem Fokus: den Zeitrafferfaktor oder die Nachkommastellen einer Anzeige</translation>
    </message>
    <message>
        <source>Shows the chart</source>
        <translation>Zeigt das Diagramm</translation>
    </message>
    <message>
        <source>Shows the table</source>
        <translation>Zeigt die Tabelle</translation>
    </message>
    <message>
        <source>Turns to the next page</source>
        <translation>Blättert zur nächsten Seite</translation>
    </message>
    <message>
        <source>Turns to the page before</source>
        <translation>Blättert zur vorigen Seite</translation>
    </message>
    <message>
        <source>Saves the chart as a PNG picture</source>
        <translation>Speichert das Diagramm als PNG-Bild</translation>
    </message>
    <message>
        <source>Saves the table as tab-separated text, as tessivarne-run writes it</source>
        <translation>Speichert die Tabelle als tabulatorgetrennten Text, wie tessivarne-run ihn schreibt</translation>
    </message>
    <message>
        <source>Closes the chart&apos;s window</source>
        <translation>Schließt das Fenster des Diagramms</translation>
    </message>
    <message>
        <source>Moves from cell to cell in the table</source>
        <translation>Geht in der Tabelle von Zelle zu Zelle</translation>
    </message>
    <message>
        <source>Goes to the latest row of the table</source>
        <translation>Geht zur neuesten Zeile der Tabelle</translation>
    </message>
    <message>
        <source>Selects every row of the table</source>
        <translation>Wählt alle Zeilen der Tabelle aus</translation>
    </message>
    <message>
        <source>Copies the selected rows, under a header line, for a spreadsheet</source>
        <translation>Kopiert die ausgewählten Zeilen unter einer Kopfzeile, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Goes to the folder&apos;s name</source>
        <translation>Geht zum Namen des Ordners</translation>
    </message>
    <message>
        <source>Goes to the file&apos;s name</source>
        <translation>Geht zum Namen der Datei</translation>
    </message>
    <message>
        <source>Goes to the file&apos;s type</source>
        <translation>Geht zum Typ der Datei</translation>
    </message>
    <message>
        <source>Shows hidden files, or hides them</source>
        <translation>Zeigt versteckte Dateien oder blendet sie aus</translation>
    </message>
    <message>
        <source>Opens the folder chosen in the list</source>
        <translation>Öffnet den in der Liste gewählten Ordner</translation>
    </message>
    <message>
        <source>Goes up to the folder around it, from the list</source>
        <translation>Geht aus der Liste hinauf in den übergeordneten Ordner</translation>
    </message>
    <message>
        <source>Closes the dialog without saving</source>
        <translation>Schließt den Dialog ohne zu speichern</translation>
    </message>
    <message>
        <source>Closes the help window</source>
        <translation>Schließt das Hilfefenster</translation>
    </message>
    <message>
        <source>Moves to the next control, or back</source>
        <translation>Geht zum nächsten Bedienelement oder zurück</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same: &quot;Ctrl+W or Esc&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <extracomment>A menu&apos;s item by keys: first the menu&apos;s (Alt+F), then the item&apos;s letter (X).</extracomment>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>Das Hauptfenster</translation>
    </message>
    <message>
        <source>The chart&apos;s window</source>
        <translation>Das Fenster des Diagramms</translation>
    </message>
    <message>
        <source>The save dialog</source>
        <translation>Der Speichern-Dialog</translation>
    </message>
    <message>
        <source>The help windows</source>
        <translation>Die Hilfefenster</translation>
    </message>
    <message>
        <source>Every window</source>
        <translation>Jedes Fenster</translation>
    </message>
    <message>
        <source>%1
Keys: %2</source>
        <extracomment>A control&apos;s tooltip: what it is, then on a line of its own the keys that reach it.</extracomment>
        <translation>%1
Tasten: %2</translation>
    </message>
</context>
<context>
    <name>tessivarne::ManualWindow</name>
    <message>
        <source>Tessivarne Brondimaxel! - Manual</source>
        <translation>Tessivarne Brondimaxel! - Handbuch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>The manual: the displays, the model, the chart and the table, the runner</source>
        <translation>Das Handbuch: die Anzeigen, das Modell, Diagramm und Tabelle, das Kommandozeilenprogramm</translation>
    </message>
    <message>
        <source>What the window shows</source>
        <translation>Was das Fenster zeigt</translation>
    </message>
    <message>
        <source>A body of rest mass m0 and proper length L0 is pushed by a constant force F. Type the force in newtons, the rest mass in kilograms and the length in metres, and start the run with %1. Each tick is one second of the stationary system&apos;s time. %2 pauses the run, the first button continues it, and %3 starts afresh.</source>
        <translation>Ein Körper der Ruhemasse m0 und der Eigenlänge L0 wird von einer konstanten Kraft F geschoben. Geben Sie die Kraft in Newton, die Ruhemasse in Kilogramm und die Länge in Metern ein und starten Sie die Simulation mit %1. Jeder Schritt ist eine Sekunde der Zeit im ruhenden System. %2 hält die Simulation an, die erste Schaltfläche setzt sie fort, und %3 beginnt von vorn.</translation>
    </message>
    <message>
        <source>the acceleration, a = F / m × 0.001 in kilometres per second squared, with the inertial mass m of the tick before (the first tick divides by the rest mass).</source>
        <translation>die Beschleunigung a = F / m × 0.001 in Kilometern pro Quadratsekunde, mit der trägen Masse m des vorigen Schritts (der erste Schritt teilt durch die Ruhemasse).</translation>
    </message>
    <message>
        <source>the velocity v in kilometres per second: the accelerations added up in exact decimal arithmetic.</source>
        <translation>die Geschwindigkeit v in Kilometern pro Sekunde: die Summe der Beschleunigungen, in exakter Dezimalarithmetik gerechnet.</translation>
    </message>
    <message>
        <source>the inertial mass m = m0 / √(1 − v²/c²) in kilograms, with the speed of light c = 300000 km/s.</source>
        <translation>die träge Masse m = m0 / √(1 − v²/c²) in Kilogramm, mit der Lichtgeschwindigkeit c = 300000 km/s.</translation>
    </message>
    <message>
        <source>the length L = L0 × √(1 − v²/c²) in metres, as the stationary system measures it.</source>
        <translation>die Länge L = L0 × √(1 − v²/c²) in Metern, wie das ruhende System sie misst.</translation>
    </message>
    <message>
        <source>the clock of the stationary system, a second a tick, and the clock on board (the accelerated system), which gains √(1 − v²/c²) seconds a tick.</source>
        <translation>die Uhr des ruhenden Systems, eine Sekunde je Schritt, und die Uhr an Bord (das beschleunigte System), die je Schritt √(1 − v²/c²) Sekunden vorrückt.</translation>
    </message>
    <message>
        <source>how many simulated seconds pass in a real second: 1, 10, 100 or 1000, set with the spin button beside it.</source>
        <translation>wie viele simulierte Sekunden in einer echten Sekunde vergehen: 1, 10, 100 oder 1000, eingestellt mit dem Drehfeld daneben.</translation>
    </message>
    <message>
        <source>The small spin buttons beside the displays set how many decimal places they show, 0 to 13. Numbers are read and written in your locale, with its decimal separator.</source>
        <translation>Die kleinen Drehfelder neben den Anzeigen stellen ein, wie viele Nachkommastellen sie zeigen, 0 bis 13. Zahlen werden in Ihrem Gebietsschema gelesen und geschrieben, mit dessen Dezimaltrennzeichen.</translation>
    </message>
    <message>
        <source>The model beside special relativity and Newton</source>
        <translation>Das Modell neben der speziellen Relativitätstheorie und Newton</translation>
    </message>
    <message>
        <source>In this model the inertial mass grows as m0 / √(1 − v²/c²) while the force stays the same. So dv/dt = (F/m0) × √(1 − v²/c²), whose solution is v = c × sin(F × t / (m0 × c)): the body reaches c after (π/2) × c × m0 / F seconds, about 9.42 million ticks with 200 N on 4 kg, and the run ends there.</source>
        <translation>In diesem Modell wächst die träge Masse wie m0 / √(1 − v²/c²), während die Kraft gleich bleibt. Also gilt dv/dt = (F/m0) × √(1 − v²/c²), mit der Lösung v = c × sin(F × t / (m0 × c)): Der Körper erreicht c nach (π/2) × c × m0 / F Sekunden, mit 200 N auf 4 kg nach etwa 9,42 Millionen Schritten, und dort endet die Simulation.</translation>
    </message>
    <message>
        <source>In special relativity the mass that resists a push along the motion is the longitudinal mass m0 / (1 − v²/c²)^(3/2). The momentum p = F × t grows without bound, the velocity v = p × c / √((m0 × c)² + p²) stays below c, and the body never reaches it.</source>
        <translation>In der speziellen Relativitätstheorie ist die Masse, die einem Schub längs der Bewegung widersteht, die longitudinale Masse m0 / (1 − v²/c²)^(3/2). Der Impuls p = F × t wächst unbegrenzt, die Geschwindigkeit v = p × c / √((m0 × c)² + p²) bleibt unter c, und der Körper erreicht sie nie.</translation>
    </message>
    <message>
        <source>Newton&apos;s mechanics keeps the mass m0: v = F × t / m0, which passes c after c × m0 / F seconds.</source>
        <translation>Newtons Mechanik behält die Masse m0: v = F × t / m0, die c nach c × m0 / F Sekunden überschreitet.</translation>
    </message>
    <message>
        <source>The chart and the table</source>
        <translation>Diagramm und Tabelle</translation>
    </message>
    <message>
        <source>View &gt; Chart of the run (%1) opens the chart in a window of its own, beside the main window where the screen has room. Against the stationary time t it draws the velocity with the limit c and, for the same force and rest mass, the velocities of special relativity and of Newton; the inertial mass over the rest mass, on a logarithmic axis; the length over the proper length; and the time on board beside the stationary clock.</source>
        <translation>Ansicht &gt; Diagramm der Simulation (%1) öffnet das Diagramm in einem eigenen Fenster, neben dem Hauptfenster, wo der Bildschirm Platz hat. Über der Zeit t im ruhenden System zeichnet es die Geschwindigkeit mit der Grenze c und, für dieselbe Kraft und Ruhemasse, die Geschwindigkeiten der speziellen Relativitätstheorie und nach Newton; die träge Masse durch die Ruhemasse, auf logarithmischer Achse; die Länge durch die Eigenlänge; und die Zeit an Bord neben der Uhr des ruhenden Systems.</translation>
    </message>
    <message>
        <source>The Table page (%1) shows the same points as figures, a row a point, with the velocities of special relativity and of Newton. %2 selects every row and %3 copies the selected rows for a spreadsheet. The chart keeps at most 2048 points of a run, evenly spaced, so a whole run takes no more memory than a short one.</source>
        <translation>Die Seite Tabelle (%1) zeigt dieselben Punkte als Zahlen, eine Zeile je Punkt, mit den Geschwindigkeiten der speziellen Relativitätstheorie und nach Newton. %2 wählt alle Zeilen aus, und %3 kopiert die ausgewählten Zeilen für eine Tabellenkalkulation. Das Diagramm behält höchstens 2048 Punkte einer Simulation, in gleichen Abständen, sodass eine ganze Simulation nicht mehr Speicher braucht als eine kurze.</translation>
    </message>
    <message>
        <source>Save picture… (%1) writes the chart as a PNG picture, Save table… (%2) the rows as tessivarne-run writes them. The window opens where you left it, with its size and page, and each save dialog in the folder you last saved to.</source>
        <translation>Bild speichern… (%1) schreibt das Diagramm als PNG-Bild, Tabelle speichern… (%2) die Zeilen so, wie tessivarne-run sie schreibt. Das Fenster öffnet sich dort, wo Sie es gelassen haben, mit seiner Größe und Seite, und jeder Speichern-Dialog in dem Ordner, in den Sie zuletzt gespeichert haben.</translation>
    </message>
    <message>
        <source>The runner</source>
        <translation>Das Kommandozeilenprogramm</translation>
    </message>
    <message>
        <source>tessivarne-run runs the same simulation without a window and without pauses, and prints the run as a tab-separated table, a line a tick: the stationary time t, the acceleration a, the velocity sum v_sum, the velocity v, the inertial mass m, the length L and the time on board tau. For the same inputs its lines agree with the saved table.</source>
        <translation>tessivarne-run rechnet dieselbe Simulation ohne Fenster und ohne Pausen und gibt sie als tabulatorgetrennte Tabelle aus, eine Zeile je Schritt: die Zeit t im ruhenden System, die Beschleunigung a, die Geschwindigkeitssumme v_sum, die Geschwindigkeit v, die träge Masse m, die Länge L und die Zeit an Bord tau. Bei denselben Eingaben stimmen seine Zeilen mit der gespeicherten Tabelle überein.</translation>
    </message>
    <message>
        <source>For instance, %1 writes every thousandth tick with a decimal point; %2 lists every option.</source>
        <translation>Zum Beispiel schreibt %1 jeden tausendsten Schritt mit Dezimalpunkt; %2 listet alle Optionen auf.</translation>
    </message>
    <message>
        <source>Help &gt; Keyboard Shortcuts (%1) lists every key of the program.</source>
        <translation>Hilfe &gt; Tastenkürzel (%1) listet alle Tasten des Programms auf.</translation>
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
<context>
    <name>tessivarne::ShortcutsWindow</name>
    <message>
        <source>Tessivarne Brondimaxel! - Keyboard Shortcuts</source>
        <translation>Tessivarne Brondimaxel! - Tastenkürzel</translation>
    </message>
    <message>
        <source>The keys of the program&apos;s windows. A menu&apos;s item is reached with its menu&apos;s keys, then its letter.</source>
        <translation>Die Tasten der Fenster des Programms. Einen Menüeintrag erreicht man mit den Tasten seines Menüs, dann mit seinem Buchstaben.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Every key of the program, by the window where it works</source>
        <translation>Alle Tasten des Programms, nach dem Fenster, in dem sie wirken</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
    </message>
</context>
</TS>
