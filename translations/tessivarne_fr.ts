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
</TS>
