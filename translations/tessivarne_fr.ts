<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Opens the window of Tessivarne Brondimaxel!: a body pushed by a constant force as it
nears the speed of light, its velocity, inertial mass, length and clocks shown
second by second.</source>
        <extracomment>The window program&apos;s --help, below its usage line; lines of at most 80 characters</extracomment>
        <translation>Ouvre la fenêtre de Tessivarne Brondimaxel! : un corps poussé par une force
constante à l&apos;approche de la vitesse de la lumière, avec sa vitesse, sa masse
inerte, sa longueur et ses horloges, seconde par seconde.</translation>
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
La fenêtre accepte aussi les options propres à la boîte à outils Qt, comme
-platform NOM et -style NOM ; tout le reste de la ligne de commande est ignoré,
avec une ligne sur stderr. Pour une simulation sans fenêtre, utilisez
tessivarne-run.

Code de sortie :
  0  la fenêtre a été fermée
  1  aucune fenêtre n&apos;a pu s&apos;ouvrir : il n&apos;y a pas d&apos;affichage utilisable, ou
     le greffon de plateforme demandé est inconnu
</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of the window program&apos;s --help; %1 is the program&apos;s name, tessivarne</extracomment>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Keys:</source>
        <extracomment>The heading of the keys in the window program&apos;s --help</extracomment>
        <translation>Touches&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>Paused.</source>
        <extracomment>What a screen reader is told as a run pauses, before the figures of the displays</extracomment>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Stationary time %1, velocity %2, inertial mass %3, length %4, time on board %5.</source>
        <extracomment>What a screen reader is told of the displays after &quot;Paused.&quot; or why a run ended: %1 is the stationary time (&quot;1649 seconds&quot;), %2 the velocity (&quot;82,449998962990 kilometres per second&quot;), %3 the inertial mass (&quot;4,000000151067 kilograms&quot;), %4 the length (&quot;0,799999969787 metres&quot;), %5 the time on board (&quot;1648,999979222070 seconds&quot;), each a figure with its unit</extracomment>
        <translation>Après %1 dans le référentiel fixe&#xa0;: vitesse %2, masse inerte %3, longueur %4, temps à bord %5.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>Force must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>La force doit être un nombre, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Rest mass must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos doit être un nombre, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Length must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>La longueur doit être un nombre, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Force is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>La force est trop grande pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Rest mass is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos est trop grande pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Length is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>La longueur est trop grande pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Rest mass must be greater than 0, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos doit être supérieure à 0, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Rest mass is too small to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos est trop petite pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Force is too large for this rest mass: the acceleration cannot be computed. Type a smaller force, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>La force est trop grande pour cette masse au repos&#xa0;: l&apos;accélération ne peut pas être calculée. Saisissez une force plus petite, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>the run ended at tick %1, before the speed limit: the inertial mass no longer fits a double (above %2 kg)</source>
        <extracomment>%1 is the tick where the run ended (seconds of stationary time); %2 the largest double, 1.8E+308</extracomment>
        <translation>la simulation s&apos;est arrêtée au pas %1, avant d&apos;atteindre la vitesse limite : la masse inerte ne tient plus dans un double (au-delà de %2 kg)</translation>
    </message>
    <message>
        <source>the run ended at tick %1: the inertial mass no longer fits a double (above %2 kg)</source>
        <translation>la simulation s&apos;est arrêtée au pas %1 : la masse inerte ne tient plus dans un double (au-delà de %2 kg)</translation>
    </message>
    <message>
        <source>the run ended at tick %1, before the speed limit: the velocity sum no longer fits the exact decimal type (its magnitude would pass %2 km/s)</source>
        <extracomment>%1 is the tick where the run ended (seconds of stationary time); %2 the largest magnitude of the exact decimal type, 7,9E+28 or 7.9E+28</extracomment>
        <translation>la simulation s&apos;est arrêtée au pas %1, avant d&apos;atteindre la vitesse limite : la somme des vitesses ne tient plus dans le type décimal exact (sa valeur absolue dépasserait %2 km/s)</translation>
    </message>
    <message>
        <source>the run ended at tick %1: the velocity sum no longer fits the exact decimal type (its magnitude would pass %2 km/s)</source>
        <translation>la simulation s&apos;est arrêtée au pas %1 : la somme des vitesses ne tient plus dans le type décimal exact (sa valeur absolue dépasserait %2 km/s)</translation>
    </message>
    <message>
        <source>the run ended at tick %1, before the speed limit: a value could not be computed</source>
        <extracomment>%1 is the tick where the run ended (seconds of stationary time)</extracomment>
        <translation>la simulation s&apos;est arrêtée au pas %1, avant d&apos;atteindre la vitesse limite : une valeur n&apos;a pas pu être calculée</translation>
    </message>
    <message>
        <source>the run ended at tick %1: a value could not be computed</source>
        <translation>la simulation s&apos;est arrêtée au pas %1 : une valeur n&apos;a pas pu être calculée</translation>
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
        <translation>Utilisation : tessivarne-run [OPTION]...
Simule, sans fenêtre et sans pauses, un corps poussé par une force constante
vers la vitesse de la lumière, et écrit la simulation sous forme de tableau
séparé par des tabulations.

  --force TEXTE   force en N (200 par défaut)
  --mass TEXTE    masse au repos en kg (4 par défaut)
  --length TEXTE  longueur propre en m (0.8 par défaut, écrit selon la locale)
  --ticks N       s&apos;arrêter après N pas, sauf si la simulation finit avant
                  (par défaut : jusqu&apos;à la vitesse limite)
  --every N       écrire un pas sur N, et toujours le dernier (1 par défaut)
  --locale NOM    lire et écrire les nombres comme dans la locale NOM, par
                  exemple de_DE ou en_US (par défaut : celle de l&apos;utilisateur)
  --displays      ajouter six colonnes : ce que montrent les afficheurs de la
                  fenêtre
  --places N      décimales des afficheurs, de %1 à %2 (%3 par défaut)
  --help          afficher cette aide et quitter
  --version       afficher la version et quitter

Les textes sont lus comme la fenêtre lit ses champs de saisie. Colonnes :
temps du référentiel fixe t (s), accélération a (km/s^2), somme des vitesses
v_sum et vitesse v (km/s), masse inerte m (kg), longueur L (m), temps du
référentiel accéléré tau (s). Avec --displays, ensuite les afficheurs de
l&apos;accélération (Label17), de la vitesse (Label18), de la masse inerte
(Label19), de la longueur (Label24), du temps du référentiel fixe (Label20) et
du temps du référentiel accéléré (Label21), tels que la fenêtre les montre
après le pas ; --places règle les décimales des quatre qui en ont.
Une dernière ligne commençant par &apos;end&apos; montre le pas qui a atteint la vitesse
limite, et les afficheurs tels qu&apos;ils sont à la fin ; une simulation qui se
termine autrement, parce qu&apos;une valeur ne tient plus dans un double ou la
somme des vitesses dans le type décimal exact, en donne aussi la raison sur
stderr.

Chaque ligne est écrite entière ou pas du tout. Interrompu (Ctrl+C, SIGINT)
ou sur SIGTERM ou SIGHUP, le programme s&apos;arrête après le pas qu&apos;il calcule,
écrit les lignes déjà calculées et se termine par ce signal : la sortie est
faite des premières lignes de la simulation, chacune entière, sans la ligne
end. Un second signal de ce type l&apos;arrête aussitôt. Une sortie qui ne trouve
plus de place (un disque plein) se termine elle aussi par une ligne entière.

Code de sortie :
  0  la simulation, ou l&apos;aide ou la version, a été écrite entièrement
  1  la sortie n&apos;a pas pu être écrite (un disque plein, une sortie fermée)
  2  des entrées impossibles à simuler, ou une mauvaise option
  128+N  terminé par le signal N : 130 interrompu (SIGINT), 143 SIGTERM,
         129 SIGHUP, 141 SIGPIPE (son lecteur s&apos;est arrêté tôt, comme head)
</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large: at most %3</source>
        <extracomment>%1 is an option, --ticks or --every; %2 its value as typed; %3 the largest count, 9223372036854775807</extracomment>
        <translation>%1 : « %2 » est trop grand : au plus %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of %3 or more</source>
        <extracomment>%1 is an option, --ticks or --every; %2 its value as typed; %3 the least count, 0 or 1</extracomment>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier supérieur ou égal à %3</translation>
    </message>
    <message>
        <source>--places: &apos;%1&apos; is not a whole number from 0 to %2</source>
        <extracomment>%1 is the value of --places as typed; %2 the most decimal places, 13</extracomment>
        <translation>--places : « %1 » n&apos;est pas un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <extracomment>%1 is the argument as typed</extracomment>
        <translation>option inconnue « %1 » (voir --help)</translation>
    </message>
    <message>
        <source>--displays: takes no value</source>
        <translation>--displays : n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1: a value is missing</source>
        <extracomment>%1 is the option, such as --force</extracomment>
        <translation>%1 : il manque une valeur</translation>
    </message>
    <message>
        <source>--locale: &apos;%1&apos; is not a known locale</source>
        <extracomment>%1 is the value of --locale as typed</extracomment>
        <translation>--locale : « %1 » n&apos;est pas une locale connue</translation>
    </message>
</context>
<context>
    <name>SaveTargetText</name>
    <message>
        <source>%1 changed while it was being saved, and was left as it is. Choose the name again.</source>
        <translation>%1 a changé pendant l&apos;enregistrement et a été laissé tel quel. Choisissez à nouveau le nom.</translation>
    </message>
    <message>
        <source>%1 is a link to the folder %2, not to a file. Choose another name.</source>
        <translation>%1 est un lien vers le dossier %2, pas vers un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a link to the named pipe (FIFO) %2, not to a file. Choose another name.</source>
        <translation>%1 est un lien vers le tube nommé (FIFO) %2, pas vers un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a link to the socket %2, not to a file. Choose another name.</source>
        <translation>%1 est un lien vers le socket %2, pas vers un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a link to the device %2, not to a file. Choose another name.</source>
        <translation>%1 est un lien vers le périphérique %2, pas vers un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Choose another name.</source>
        <translation>%1 est un dossier, pas un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file. Choose another name.</source>
        <translation>%1 est un tube nommé (FIFO), pas un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file. Choose another name.</source>
        <translation>%1 est un socket, pas un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file. Choose another name.</source>
        <translation>%1 est un périphérique, pas un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace %2? The link stays as it is.</source>
        <translation>%1 est un lien vers %2, qui existe déjà.
Voulez-vous remplacer %2&#xa0;? Le lien reste tel quel.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist yet.
Do you want to save to %2? The link stays as it is.</source>
        <translation>%1 est un lien vers %2, qui n&apos;existe pas encore.
Voulez-vous enregistrer dans %2&#xa0;? Le lien reste tel quel.</translation>
    </message>
</context>
<context>
    <name>Sentences</name>
    <message>
        <source>Rest mass must be greater than 0, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos doit être supérieure à 0, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Rest mass is too small to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos est trop petite pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Force is too large for this rest mass: the acceleration cannot be computed. Type a smaller force, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>La force est trop grande pour cette masse au repos&#xa0;: l&apos;accélération ne peut pas être calculée. Saisissez une force plus petite, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Force must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>La force doit être un nombre, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Rest mass must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos doit être un nombre, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Length must be a number, such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>La longueur doit être un nombre, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Force is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid forces in newtons, such as 200 and -12,5</extracomment>
        <translation>La force est trop grande pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Rest mass is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25</extracomment>
        <translation>La masse au repos est trop grande pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>Length is too large to compute with. Type a number such as %1 or %2.</source>
        <extracomment>%1 and %2 are two valid lengths in metres, such as 0,8 and 12</extracomment>
        <translation>La longueur est trop grande pour calculer. Saisissez un nombre comme %1 ou %2.</translation>
    </message>
    <message>
        <source>The speed of light is reached.</source>
        <translation>La vitesse de la lumière est atteinte.</translation>
    </message>
    <message>
        <source>The run ended.</source>
        <translation>La simulation est terminée.</translation>
    </message>
    <message>
        <source>The run ended at tick %1, before the speed limit: the inertial mass no longer fits a double (above %2 kg).</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the largest number a double holds, 1.8E+308</extracomment>
        <translation>La simulation s&apos;est arrêtée au pas %1, avant d&apos;atteindre la vitesse limite&#xa0;: la masse inerte ne tient plus dans un double (au-delà de %2 kg).</translation>
    </message>
    <message>
        <source>The run ended at tick %1: the velocity sum no longer fits the exact decimal type (its magnitude would pass %2 km/s).</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the largest magnitude of the exact decimal type, 7,9E+28 or 7.9E+28</extracomment>
        <translation>La simulation s&apos;est arrêtée au pas %1&#xa0;: la somme des vitesses ne tient plus dans le type décimal exact (sa valeur absolue dépasserait %2 km/s).</translation>
    </message>
    <message>
        <source>The run ended at tick %1, before the speed limit: a value could not be computed.</source>
        <extracomment>%1 is the tick where the run ended, a whole number of seconds of stationary time</extracomment>
        <translation>La simulation s&apos;est arrêtée au pas %1, avant d&apos;atteindre la vitesse limite&#xa0;: une valeur n&apos;a pas pu être calculée.</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <extracomment>The setting of a spin button of a display&apos;s decimal places, as a screen reader speaks it</extracomment>
        <translation>1 décimale</translation>
    </message>
    <message numerus="yes">
        <source>%n decimal places</source>
        <extracomment>The setting of a spin button of a display&apos;s decimal places (0 or 2 to 13), as a screen reader speaks it</extracomment>
        <translation>
            <numerusform>%n décimale</numerusform>
            <numerusform>%n décimales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenFigures</name>
    <message>
        <source>%1 second</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 1649 or 1648,999979222070) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kilometre per second</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 kilomètre par seconde</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilometres per second</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 82,449998962990) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 kilomètre par seconde</numerusform>
            <numerusform>%1 kilomètres par seconde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kilogram</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 kilogramme</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 4,000000151067) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 kilogramme</numerusform>
            <numerusform>%1 kilogrammes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 metre</source>
        <extracomment>A display&apos;s figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader speaks it</extracomment>
        <translation>%1 mètre</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres</source>
        <extracomment>A display&apos;s figure (%1, as the display shows it, such as 0,799999969787) with its unit, as a screen reader speaks it; the form follows the figure&apos;s whole part (and 0 for a figure with decimals below 2)</extracomment>
        <translation>
            <numerusform>%1 mètre</numerusform>
            <numerusform>%1 mètres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>%1 is the system&apos;s words for what failed, such as &quot;No space left on device&quot;</extracomment>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
</context>
<context>
    <name>tessivarne::ChartCanvas</name>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>v (km/s)</source>
        <translation>v (km/s)</translation>
    </message>
    <message>
        <source>this model</source>
        <translation>ce modèle</translation>
    </message>
    <message>
        <source>special relativity</source>
        <translation>relativité restreinte</translation>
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
        <translation>Masse inerte</translation>
    </message>
    <message>
        <source>m/m₀ (logarithmic)</source>
        <translation>m/m₀ (logarithmique)</translation>
    </message>
    <message>
        <source>m/m₀, this model</source>
        <translation>m/m₀, ce modèle</translation>
    </message>
    <message>
        <source>Length seen from the stationary system</source>
        <translation>Longueur vue depuis le référentiel fixe</translation>
    </message>
    <message>
        <source>L/L₀</source>
        <translation>L/L₀</translation>
    </message>
    <message>
        <source>L/L₀, this model</source>
        <translation>L/L₀, ce modèle</translation>
    </message>
    <message>
        <source>Time on board</source>
        <translation>Temps à bord</translation>
    </message>
    <message>
        <source>τ (s)</source>
        <translation>τ (s)</translation>
    </message>
    <message>
        <source>τ, on board</source>
        <translation>τ, à bord</translation>
    </message>
    <message>
        <source>τ = t, stationary</source>
        <translation>τ = t, référentiel fixe</translation>
    </message>
    <message>
        <source>No run yet.</source>
        <translation>Pas encore de simulation.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: velocity %2 km/s; special relativity&apos;s %3 km/s; Newton&apos;s %4 km/s; the speed of light is %5 km/s.</source>
        <extracomment>The velocity plot&apos;s description: %1 the stationary time in seconds, %2 the run&apos;s velocity, %3 that of special relativity, %4 Newton&apos;s, %5 the speed of light, in km/s</extracomment>
        <translation>À %1 s dans le référentiel fixe&#xa0;: vitesse %2 km/s&#xa0;; selon la relativité restreinte %3 km/s&#xa0;; selon Newton %4 km/s&#xa0;; la vitesse de la lumière est de %5 km/s.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: velocity %2 km/s; special relativity&apos;s %3 km/s; Newton&apos;s reached the speed of light at %4 s; the speed of light is %5 km/s.</source>
        <extracomment>The velocity plot&apos;s description: %1 the stationary time in seconds, %2 the run&apos;s velocity, %3 that of special relativity, in km/s; %4 the stationary time in seconds when Newton&apos;s velocity reached the speed of light, %5 the speed of light in km/s</extracomment>
        <translation>À %1 s dans le référentiel fixe&#xa0;: vitesse %2 km/s&#xa0;; selon la relativité restreinte %3 km/s&#xa0;; selon Newton, la vitesse de la lumière est atteinte à %4 s&#xa0;; la vitesse de la lumière est de %5 km/s.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: the inertial mass is %2 times the rest mass, %3 kg.</source>
        <extracomment>The mass plot&apos;s description: %1 the stationary time in seconds, %2 the inertial mass over the rest mass, %3 the inertial mass in kilograms</extracomment>
        <translation>À %1 s dans le référentiel fixe&#xa0;: la masse inerte vaut %2 fois la masse au repos, soit %3 kg.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: the length seen from the stationary system is %2 times the proper length, %3 m.</source>
        <extracomment>The length plot&apos;s description: %1 the stationary time in seconds, %2 the length seen from the stationary system over the proper length, %3 that length in metres</extracomment>
        <translation>À %1 s dans le référentiel fixe&#xa0;: la longueur vue depuis le référentiel fixe vaut %2 fois la longueur propre, soit %3 m.</translation>
    </message>
    <message>
        <source>At %1 s of stationary time: the time on board is %2 s.</source>
        <extracomment>The time plot&apos;s description: %1 the stationary time, %2 the time on board, in seconds</extracomment>
        <translation>À %1 s dans le référentiel fixe&#xa0;: le temps à bord est de %2 s.</translation>
    </message>
</context>
<context>
    <name>tessivarne::ChartWindow</name>
    <message>
        <source>Tessivarne Brondimaxel! - Chart</source>
        <translation>Tessivarne Brondimaxel! - Graphique</translation>
    </message>
    <message>
        <source>Chart of the run</source>
        <translation>Graphique de la simulation</translation>
    </message>
    <message>
        <source>Velocity, inertial mass, length and time on board against the stationary time, in four plots that tell their latest values; every figure of the run is on the Table page (Ctrl+Tab).</source>
        <translation>Vitesse, masse inerte, longueur et temps à bord en fonction du temps du référentiel fixe, en quatre graphiques qui donnent leurs dernières valeurs&#xa0;; tous les chiffres de la simulation sont sur la page Tableau (Ctrl+Tab).</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Save &amp;picture…</source>
        <translation>Enregistrer l&apos;&amp;image…</translation>
    </message>
    <message>
        <source>&amp;Save table…</source>
        <translation>&amp;Enregistrer le tableau…</translation>
    </message>
    <message>
        <source>No run yet: the table fills as a run goes on.</source>
        <translation>Pas encore de simulation&#xa0;: le tableau se remplit au fil de la simulation.</translation>
    </message>
    <message>
        <source>The picture could not be written to %1: %2.</source>
        <translation>L&apos;image n&apos;a pas pu être écrite dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2.</source>
        <translation>Le tableau n&apos;a pas pu être écrit dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>Tab-separated tables (*.tsv *.txt);;All files (*)</source>
        <translation>Tableaux séparés par des tabulations (*.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>1 row, one for each second of stationary time.</source>
        <translation>1 ligne, une par seconde du référentiel fixe.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, one for each second of stationary time.</source>
        <extracomment>The line below the table: how many rows it has (2 or more), a row for each tick</extracomment>
        <translation>
            <numerusform>%n ligne, une par seconde du référentiel fixe.</numerusform>
            <numerusform>%n lignes, une par seconde du référentiel fixe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows, one for each %1 s of stationary time.</source>
        <extracomment>The line below the table: how many rows it has (more than 2000); %1 is how many seconds of stationary time lie between two rows, 2 or more</extracomment>
        <translation>
            <numerusform>%n ligne, une toutes les %1 s du référentiel fixe.</numerusform>
            <numerusform>%n lignes, une toutes les %1 s du référentiel fixe.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart: velocity, inertial mass, length and time on board against the stationary time</source>
        <translation>Le graphique&#xa0;: vitesse, masse inerte, longueur et temps à bord en fonction du temps du référentiel fixe</translation>
    </message>
    <message>
        <source>The table: the figures of the points the chart keeps</source>
        <translation>Le tableau&#xa0;: les valeurs des points que garde le graphique</translation>
    </message>
    <message>
        <source>Velocity (km/s), inertial mass over rest mass, length over proper length and time on board (s), against the stationary time t (s)</source>
        <translation>Vitesse (km/s), masse inerte sur masse au repos, longueur sur longueur propre et temps à bord (s), en fonction du temps t du référentiel fixe (s)</translation>
    </message>
    <message>
        <source>A row a point of the run: t (s), a (km/s²), v (km/s), m (kg), L (m), τ (s), and the velocities of special relativity and Newton (km/s)</source>
        <translation>Une ligne par point de la simulation&#xa0;: t (s), a (km/s²), v (km/s), m (kg), L (m), τ (s), et les vitesses de la relativité restreinte et de Newton (km/s)</translation>
    </message>
    <message>
        <source>How many rows the table has, and how far apart they are</source>
        <translation>Combien de lignes compte le tableau, et quel écart les sépare</translation>
    </message>
</context>
<context>
    <name>tessivarne::Form1</name>
    <message>
        <source>Increase/Decrease decimal places</source>
        <translation>Augmenter/diminuer le nombre de décimales</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Initialize</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Chart of the run</source>
        <translation>&amp;Graphique de la simulation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>A starship among the stars</source>
        <translation>Un vaisseau spatial parmi les étoiles</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Newtons</source>
        <translation>Newtons</translation>
    </message>
    <message>
        <source>Rest mass</source>
        <translation>Masse au repos</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Time fast-forward factor</source>
        <translation>Facteur d&apos;accélération du temps</translation>
    </message>
    <message>
        <source>Simulated seconds per real second</source>
        <translation>Secondes simulées par seconde réelle</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Kilometres per second squared</source>
        <translation>Kilomètres par seconde carrée</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Kilometres per second</source>
        <translation>Kilomètres par seconde</translation>
    </message>
    <message>
        <source>Inertial mass</source>
        <translation>Masse inerte</translation>
    </message>
    <message>
        <source>Length seen from the stationary system</source>
        <translation>Longueur vue depuis le référentiel fixe</translation>
    </message>
    <message>
        <source>Stationary system time</source>
        <translation>Temps du référentiel fixe</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Accelerated system time</source>
        <translation>Temps du référentiel accéléré</translation>
    </message>
    <message>
        <source>Start or continue the run</source>
        <translation>Démarrer ou poursuivre la simulation</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Recommencer à zéro</translation>
    </message>
    <message>
        <source>Pause the run</source>
        <translation>Mettre la simulation en pause</translation>
    </message>
    <message>
        <source>Decimal places of acceleration and velocity</source>
        <translation>Décimales de l&apos;accélération et de la vitesse</translation>
    </message>
    <message>
        <source>Decimal places of inertial mass</source>
        <translation>Décimales de la masse inerte</translation>
    </message>
    <message>
        <source>Decimal places of length</source>
        <translation>Décimales de la longueur</translation>
    </message>
    <message>
        <source>Decimal places of accelerated system time</source>
        <translation>Décimales du temps du référentiel accéléré</translation>
    </message>
    <message>
        <source>The force that pushes the body, in newtons (N)</source>
        <translation>La force qui pousse le corps, en newtons (N)</translation>
    </message>
    <message>
        <source>The body&apos;s mass at rest, in kilograms (kg)</source>
        <translation>La masse du corps au repos, en kilogrammes (kg)</translation>
    </message>
    <message>
        <source>The body&apos;s length at rest, in metres (m)</source>
        <translation>La longueur du corps au repos, en mètres (m)</translation>
    </message>
    <message>
        <source>The time fast-forward factor: simulated seconds per real second</source>
        <translation>Le facteur d&apos;accélération du temps&#xa0;: secondes simulées par seconde réelle</translation>
    </message>
    <message>
        <source>The acceleration, in kilometres per second squared (km/s²)</source>
        <translation>L&apos;accélération, en kilomètres par seconde carrée (km/s²)</translation>
    </message>
    <message>
        <source>The velocity, in kilometres per second (km/s)</source>
        <translation>La vitesse, en kilomètres par seconde (km/s)</translation>
    </message>
    <message>
        <source>The inertial mass, in kilograms (kg)</source>
        <translation>La masse inerte, en kilogrammes (kg)</translation>
    </message>
    <message>
        <source>The length seen from the stationary system, in metres (m)</source>
        <translation>La longueur vue depuis le référentiel fixe, en mètres (m)</translation>
    </message>
    <message>
        <source>The time elapsed in the stationary system, in seconds (s)</source>
        <translation>Le temps écoulé dans le référentiel fixe, en secondes (s)</translation>
    </message>
    <message>
        <source>The time elapsed on board, in the accelerated system, in seconds (s)</source>
        <translation>Le temps écoulé à bord, dans le référentiel accéléré, en secondes (s)</translation>
    </message>
    <message>
        <source>Sets the time fast-forward factor: 1, 10, 100 or 1000</source>
        <translation>Règle le facteur d&apos;accélération du temps&#xa0;: 1, 10, 100 ou 1000</translation>
    </message>
    <message>
        <source>Starts the run, or continues it</source>
        <translation>Démarre la simulation, ou la poursuit</translation>
    </message>
    <message>
        <source>Starts afresh: the displays and clocks back at their start</source>
        <translation>Recommence à zéro&#xa0;: les affichages et les horloges reviennent à leur début</translation>
    </message>
    <message>
        <source>Pauses the run</source>
        <translation>Met la simulation en pause</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>tessivarne::Keys</name>
    <message>
        <source>Opens the File menu</source>
        <translation>Ouvre le menu Fichier</translation>
    </message>
    <message>
        <source>Starts afresh, as Initaliz does: the displays and clocks back at their start</source>
        <translation>Recommence à zéro, comme Initaliz&#xa0;: les affichages et les horloges reviennent à leur début</translation>
    </message>
    <message>
        <source>Ends the program, from any of its windows</source>
        <translation>Quitte le programme, depuis n&apos;importe laquelle de ses fenêtres</translation>
    </message>
    <message>
        <source>Opens the View menu</source>
        <translation>Ouvre le menu Affichage</translation>
    </message>
    <message>
        <source>Opens the chart of the run</source>
        <translation>Ouvre le graphique de la simulation</translation>
    </message>
    <message>
        <source>Opens the Help menu</source>
        <translation>Ouvre le menu Aide</translation>
    </message>
    <message>
        <source>Opens the manual, from any of the windows at what it shows</source>
        <translation>Ouvre le manuel, depuis chaque fenêtre à ce qu&apos;elle montre</translation>
    </message>
    <message>
        <source>Lists the program&apos;s keys</source>
        <translation>Liste les touches du programme</translation>
    </message>
    <message>
        <source>Types the credits into the window</source>
        <translation>Tape le générique dans la fenêtre</translation>
    </message>
    <message>
        <source>Clicks the button with the focus</source>
        <translation>Clique le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Steps the spin button with the focus: the time factor, or a display&apos;s decimal places</source>
        <translation>Fait varier le bouton fléché qui a le focus&#xa0;: le facteur de temps, ou les décimales d&apos;un affichage</translation>
    </message>
    <message>
        <source>Shows the chart</source>
        <translation>Affiche le graphique</translation>
    </message>
    <message>
        <source>Shows the table</source>
        <translation>Affiche le tableau</translation>
    </message>
    <message>
        <source>Turns to the next page</source>
        <translation>Passe à la page suivante</translation>
    </message>
    <message>
        <source>Turns to the page before</source>
        <translation>Revient à la page précédente</translation>
    </message>
    <message>
        <source>Saves the chart as a PNG picture</source>
        <translation>Enregistre le graphique en image PNG</translation>
    </message>
    <message>
        <source>Saves the table as tab-separated text, as tessivarne-run writes it</source>
        <translation>Enregistre le tableau en texte séparé par des tabulations, comme l&apos;écrit tessivarne-run</translation>
    </message>
    <message>
        <source>Closes the chart&apos;s window</source>
        <translation>Ferme la fenêtre du graphique</translation>
    </message>
    <message>
        <source>Moves from cell to cell in the table</source>
        <translation>Passe de cellule en cellule dans le tableau</translation>
    </message>
    <message>
        <source>Goes to the latest row of the table</source>
        <translation>Va à la dernière ligne du tableau</translation>
    </message>
    <message>
        <source>Selects every row of the table</source>
        <translation>Sélectionne toutes les lignes du tableau</translation>
    </message>
    <message>
        <source>Copies the selected rows, under a header line, for a spreadsheet</source>
        <translation>Copie les lignes sélectionnées, sous une ligne d&apos;en-tête, pour un tableur</translation>
    </message>
    <message>
        <source>Goes to the folder&apos;s name</source>
        <translation>Va au nom du dossier</translation>
    </message>
    <message>
        <source>Goes to the file&apos;s name</source>
        <translation>Va au nom du fichier</translation>
    </message>
    <message>
        <source>Goes to the file&apos;s type</source>
        <translation>Va au type du fichier</translation>
    </message>
    <message>
        <source>Shows hidden files, or hides them</source>
        <translation>Affiche les fichiers cachés, ou les masque</translation>
    </message>
    <message>
        <source>Opens the folder chosen in the list</source>
        <translation>Ouvre le dossier choisi dans la liste</translation>
    </message>
    <message>
        <source>Goes up to the folder around it, from the list</source>
        <translation>Remonte au dossier parent, depuis la liste</translation>
    </message>
    <message>
        <source>Closes the dialog without saving</source>
        <translation>Ferme la boîte de dialogue sans enregistrer</translation>
    </message>
    <message>
        <source>Closes the help window</source>
        <translation>Ferme la fenêtre d&apos;aide</translation>
    </message>
    <message>
        <source>Moves to the next control, or back</source>
        <translation>Passe à la commande suivante, ou revient en arrière</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same: &quot;Ctrl+W or Esc&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <extracomment>A menu&apos;s item by keys: first the menu&apos;s (Alt+F), then the item&apos;s letter (X).</extracomment>
        <translation>%1, puis %2</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>La fenêtre principale</translation>
    </message>
    <message>
        <source>The chart&apos;s window</source>
        <translation>La fenêtre du graphique</translation>
    </message>
    <message>
        <source>The save dialog</source>
        <translation>La boîte de dialogue d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The help windows</source>
        <translation>Les fenêtres d&apos;aide</translation>
    </message>
    <message>
        <source>Every window</source>
        <translation>Toutes les fenêtres</translation>
    </message>
    <message>
        <source>%1
Keys: %2</source>
        <extracomment>A control&apos;s tooltip: what it is, then on a line of its own the keys that reach it.</extracomment>
        <translation>%1
Touches&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tessivarne::ManualWindow</name>
    <message>
        <source>Tessivarne Brondimaxel! - Manual</source>
        <translation>Tessivarne Brondimaxel! - Manuel</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>The manual: the displays, the model, the chart and the table, the runner</source>
        <translation>Le manuel&#xa0;: les affichages, le modèle, le graphique et le tableau, le programme en ligne de commande</translation>
    </message>
    <message>
        <source>What the window shows</source>
        <translation>Ce que montre la fenêtre</translation>
    </message>
    <message>
        <source>A body of rest mass m0 and proper length L0 is pushed by a constant force F. Type the force in newtons, the rest mass in kilograms and the length in metres, and start the run with %1. Each tick is one second of the stationary system&apos;s time. %2 pauses the run, the first button continues it, and %3 starts afresh.</source>
        <translation>Un corps de masse au repos m0 et de longueur propre L0 est poussé par une force constante F. Saisissez la force en newtons, la masse au repos en kilogrammes et la longueur en mètres, puis démarrez la simulation avec %1. Chaque pas dure une seconde du temps du référentiel fixe. %2 met la simulation en pause, le premier bouton la poursuit, et %3 recommence à zéro.</translation>
    </message>
    <message>
        <source>the acceleration, a = F / m × 0.001 in kilometres per second squared, with the inertial mass m of the tick before (the first tick divides by the rest mass).</source>
        <translation>l&apos;accélération a = F / m × 0.001 en kilomètres par seconde carrée, avec la masse inerte m du pas précédent (le premier pas divise par la masse au repos).</translation>
    </message>
    <message>
        <source>the velocity v in kilometres per second: the accelerations added up in exact decimal arithmetic.</source>
        <translation>la vitesse v en kilomètres par seconde&#xa0;: la somme des accélérations, calculée en arithmétique décimale exacte.</translation>
    </message>
    <message>
        <source>the inertial mass m = m0 / √(1 − v²/c²) in kilograms, with the speed of light c = 300000 km/s.</source>
        <translation>la masse inerte m = m0 / √(1 − v²/c²) en kilogrammes, avec la vitesse de la lumière c = 300000 km/s.</translation>
    </message>
    <message>
        <source>the length L = L0 × √(1 − v²/c²) in metres, as the stationary system measures it.</source>
        <translation>la longueur L = L0 × √(1 − v²/c²) en mètres, telle que la mesure le référentiel fixe.</translation>
    </message>
    <message>
        <source>the clock of the stationary system, a second a tick, and the clock on board (the accelerated system), which gains √(1 − v²/c²) seconds a tick.</source>
        <translation>l&apos;horloge du référentiel fixe, une seconde par pas, et l&apos;horloge de bord (le référentiel accéléré), qui avance de √(1 − v²/c²) seconde par pas.</translation>
    </message>
    <message>
        <source>how many simulated seconds pass in a real second: 1, 10, 100 or 1000, set with the spin button beside it.</source>
        <translation>combien de secondes simulées passent en une seconde réelle&#xa0;: 1, 10, 100 ou 1000, réglé avec le bouton fléché voisin.</translation>
    </message>
    <message>
        <source>The small spin buttons beside the displays set how many decimal places they show, 0 to 13. Numbers are read and written in your locale, with its decimal separator.</source>
        <translation>Les petits boutons fléchés à côté des affichages règlent le nombre de décimales qu&apos;ils montrent, de 0 à 13. Les nombres sont lus et écrits selon vos paramètres régionaux, avec leur séparateur décimal.</translation>
    </message>
    <message>
        <source>The model beside special relativity and Newton</source>
        <translation>Le modèle face à la relativité restreinte et à Newton</translation>
    </message>
    <message>
        <source>In this model the inertial mass grows as m0 / √(1 − v²/c²) while the force stays the same. So dv/dt = (F/m0) × √(1 − v²/c²), whose solution is v = c × sin(F × t / (m0 × c)): the body reaches c after (π/2) × c × m0 / F seconds, about 9.42 million ticks with 200 N on 4 kg, and the run ends there.</source>
        <translation>Dans ce modèle, la masse inerte croît comme m0 / √(1 − v²/c²) tandis que la force reste la même. Donc dv/dt = (F/m0) × √(1 − v²/c²), dont la solution est v = c × sin(F × t / (m0 × c))&#xa0;: le corps atteint c après (π/2) × c × m0 / F secondes, environ 9,42 millions de pas avec 200 N sur 4 kg, et la simulation s&apos;arrête là.</translation>
    </message>
    <message>
        <source>In special relativity the mass that resists a push along the motion is the longitudinal mass m0 / (1 − v²/c²)^(3/2). The momentum p = F × t grows without bound, the velocity v = p × c / √((m0 × c)² + p²) stays below c, and the body never reaches it.</source>
        <translation>En relativité restreinte, la masse qui résiste à une poussée le long du mouvement est la masse longitudinale m0 / (1 − v²/c²)^(3/2). La quantité de mouvement p = F × t croît sans limite, la vitesse v = p × c / √((m0 × c)² + p²) reste inférieure à c, et le corps ne l&apos;atteint jamais.</translation>
    </message>
    <message>
        <source>Newton&apos;s mechanics keeps the mass m0: v = F × t / m0, which passes c after c × m0 / F seconds.</source>
        <translation>La mécanique de Newton garde la masse m0&#xa0;: v = F × t / m0, qui dépasse c après c × m0 / F secondes.</translation>
    </message>
    <message>
        <source>The chart and the table</source>
        <translation>Le graphique et le tableau</translation>
    </message>
    <message>
        <source>View &gt; Chart of the run (%1) opens the chart in a window of its own, beside the main window where the screen has room. Against the stationary time t it draws the velocity with the limit c and, for the same force and rest mass, the velocities of special relativity and of Newton; the inertial mass over the rest mass, on a logarithmic axis; the length over the proper length; and the time on board beside the stationary clock.</source>
        <translation>Affichage &gt; Graphique de la simulation (%1) ouvre le graphique dans une fenêtre à part, à côté de la fenêtre principale là où l&apos;écran a de la place. En fonction du temps t du référentiel fixe, il trace la vitesse avec la limite c et, pour la même force et la même masse au repos, les vitesses de la relativité restreinte et de Newton&#xa0;; la masse inerte sur la masse au repos, sur un axe logarithmique&#xa0;; la longueur sur la longueur propre&#xa0;; et le temps à bord à côté de l&apos;horloge du référentiel fixe.</translation>
    </message>
    <message>
        <source>The Table page (%1) shows the same points as figures, a row a point, with the velocities of special relativity and of Newton. %2 selects every row and %3 copies the selected rows for a spreadsheet. The chart keeps at most 2048 points of a run, evenly spaced, so a whole run takes no more memory than a short one.</source>
        <translation>La page Tableau (%1) montre les mêmes points en chiffres, une ligne par point, avec les vitesses de la relativité restreinte et de Newton. %2 sélectionne toutes les lignes et %3 copie les lignes sélectionnées pour un tableur. Le graphique garde au plus 2048 points d&apos;une simulation, régulièrement espacés, si bien qu&apos;une simulation entière ne prend pas plus de mémoire qu&apos;une courte.</translation>
    </message>
    <message>
        <source>Save picture… (%1) writes the chart as a PNG picture, Save table… (%2) the rows as tessivarne-run writes them. The window opens where you left it, with its size and page, and each save dialog in the folder you last saved to.</source>
        <translation>Enregistrer l&apos;image… (%1) écrit le graphique en image PNG, Enregistrer le tableau… (%2) les lignes telles que les écrit tessivarne-run. La fenêtre s&apos;ouvre là où vous l&apos;avez laissée, avec sa taille et sa page, et chaque boîte d&apos;enregistrement dans le dossier où vous avez enregistré en dernier.</translation>
    </message>
    <message>
        <source>The runner</source>
        <translation>Le programme en ligne de commande</translation>
    </message>
    <message>
        <source>tessivarne-run runs the same simulation without a window and without pauses, and prints the run as a tab-separated table, a line a tick: the stationary time t, the acceleration a, the velocity sum v_sum, the velocity v, the inertial mass m, the length L and the time on board tau. For the same inputs its lines agree with the saved table.</source>
        <translation>tessivarne-run calcule la même simulation sans fenêtre et sans pauses, et l&apos;écrit en tableau séparé par des tabulations, une ligne par pas&#xa0;: le temps t du référentiel fixe, l&apos;accélération a, la somme des vitesses v_sum, la vitesse v, la masse inerte m, la longueur L et le temps à bord tau. Pour les mêmes entrées, ses lignes concordent avec le tableau enregistré.</translation>
    </message>
    <message>
        <source>For instance, %1 writes every thousandth tick with a decimal point; %2 lists every option.</source>
        <translation>Par exemple, %1 écrit un pas sur mille avec un point décimal&#xa0;; %2 liste toutes les options.</translation>
    </message>
    <message>
        <source>Help &gt; Keyboard Shortcuts (%1) lists every key of the program.</source>
        <translation>Aide &gt; Raccourcis clavier (%1) liste toutes les touches du programme.</translation>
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
        <translation>v, relativité restreinte (km/s)</translation>
    </message>
    <message>
        <source>v, Newton (km/s)</source>
        <translation>v, Newton (km/s)</translation>
    </message>
    <message>
        <source>Stationary time t, seconds</source>
        <translation>Temps t du référentiel fixe, secondes</translation>
    </message>
    <message>
        <source>Acceleration a, kilometres per second squared</source>
        <translation>Accélération a, kilomètres par seconde carrée</translation>
    </message>
    <message>
        <source>Velocity v, kilometres per second</source>
        <translation>Vitesse v, kilomètres par seconde</translation>
    </message>
    <message>
        <source>Inertial mass m, kilograms</source>
        <translation>Masse inerte m, kilogrammes</translation>
    </message>
    <message>
        <source>Length L seen from the stationary system, metres</source>
        <translation>Longueur L vue depuis le référentiel fixe, mètres</translation>
    </message>
    <message>
        <source>Time on board τ, seconds</source>
        <translation>Temps à bord τ, secondes</translation>
    </message>
    <message>
        <source>Velocity of special relativity, kilometres per second</source>
        <translation>Vitesse selon la relativité restreinte, kilomètres par seconde</translation>
    </message>
    <message>
        <source>Velocity of Newton, kilometres per second</source>
        <translation>Vitesse selon Newton, kilomètres par seconde</translation>
    </message>
</context>
<context>
    <name>tessivarne::RunTableView</name>
    <message>
        <source>Table of the run</source>
        <translation>Tableau de la simulation</translation>
    </message>
    <message>
        <source>One row per tick the chart keeps; Ctrl+C copies the selected rows</source>
        <translation>Une ligne par pas que le graphique conserve&#xa0;; Ctrl+C copie les lignes sélectionnées</translation>
    </message>
</context>
<context>
    <name>tessivarne::SaveFileDialog</name>
    <message>
        <source>Look &amp;in:</source>
        <translation>Regarder &amp;dans&#xa0;:</translation>
    </message>
    <message>
        <source>Parent folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>Il n&apos;y a pas de dossier à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>The name is too long for this folder&apos;s file system: it takes names of up to %1 bytes, and this one has %2.</source>
        <translation>Le nom est trop long pour le système de fichiers de ce dossier&#xa0;: il accepte des noms de %1 octets au plus, et celui-ci en compte %2.</translation>
    </message>
</context>
<context>
    <name>tessivarne::ShortcutsWindow</name>
    <message>
        <source>Tessivarne Brondimaxel! - Keyboard Shortcuts</source>
        <translation>Tessivarne Brondimaxel! - Raccourcis clavier</translation>
    </message>
    <message>
        <source>The keys of the program&apos;s windows. A menu&apos;s item is reached with its menu&apos;s keys, then its letter.</source>
        <translation>Les touches des fenêtres du programme. On atteint un élément de menu avec les touches de son menu, puis avec sa lettre.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Every key of the program, by the window where it works</source>
        <translation>Toutes les touches du programme, selon la fenêtre où elles agissent</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Ce qu&apos;elles font</translation>
    </message>
</context>
</TS>
