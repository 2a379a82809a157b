<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Corvale- %1</source>
        <translation>Corvale – %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: corvale [--help | --version]
Run a fish shop: buy, breed and feed aquarium fish, and make as much money
as you can. The game opens its windows on the desktop; it reads no files
and takes no other options.

  --help     print this help and exit
  --version  print the version and exit

The game speaks the desktop&apos;s language where it has a translation, and
English otherwise; LANGUAGE=C corvale plays it in English.
</source>
        <translation>Aufruf: corvale [--help | --version]
Führen Sie eine Zoohandlung: Kaufen, züchten und füttern Sie Aquarienfische
und verdienen Sie so viel Geld wie möglich. Das Spiel öffnet seine Fenster auf
dem Desktop; es liest keine Dateien und kennt keine weiteren Optionen.

  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden

Das Spiel spricht die Sprache des Desktops, wenn es sie kennt, sonst Englisch;
LANGUAGE=C corvale spielt es auf Englisch.
</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>1.20</source>
        <translation>1,20</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenb.</translation>
    </message>
    <message>
        <source>1.50</source>
        <translation>1,50</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Wels</translation>
    </message>
    <message>
        <source>2.50</source>
        <translation>2,50</translation>
    </message>
    <message>
        <source>Fantail</source>
        <translation>Schleier</translation>
    </message>
    <message>
        <source>2.25</source>
        <translation>2,25</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Skalar</translation>
    </message>
    <message>
        <source>4.50</source>
        <translation>4,50</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>StockGrid</name>
    <message>
        <source>Fish</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Baby Fish</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Young Fish</source>
        <translation>Jungfische</translation>
    </message>
    <message>
        <source>Adult Fish</source>
        <translation>Alttiere</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You are incharge of a fish shop you must attempt to make as much money as you can.</source>
        <translation>Sie führen ein Fischgeschäft und sollen versuchen, so viel Geld wie möglich zu verdienen.</translation>
    </message>
    <message>
        <source>You must do this by breeding fish. There are 5 types of fish all cost different amounts to buy, cost different amounts to feed and it takes different numbers of fish to start breeding</source>
        <translation>Das gelingt Ihnen, indem Sie Fische züchten. Es gibt 5 Fischarten: Jede kostet beim Kauf und beim Füttern unterschiedlich viel, und bei jeder braucht es eine andere Anzahl Fische, damit die Zucht beginnt.</translation>
    </message>
    <message>
        <source>Your fish will die if you do not feed them evey week.</source>
        <translation>Ihre Fische sterben, wenn Sie sie nicht jede Woche füttern.</translation>
    </message>
    <message>
        <source>You may buy or sell fish in the Buy/Sell fish page.</source>
        <translation>Fische kaufen oder verkaufen können Sie im Fenster „Fischhandel“.</translation>
    </message>
    <message>
        <source>This game was made by Tovrek.</source>
        <translation>Dieses Spiel stammt von Tovrek.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Amount of Food   Eaten a Week</source>
        <extracomment>Two lines of at most 149 pixels: part them with a line break.</extracomment>
        <translation>Futtermenge
pro Woche</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Fische kaufen/verkaufen</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Füttern</translation>
    </message>
    <message>
        <source>Fed</source>
        <translation>Gefüttert</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Wie heißen Sie?</translation>
    </message>
    <message>
        <source>Mr. Nobody</source>
        <translation>Herr Niemand</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Buy Gold Fish</source>
        <translation>Goldfische kaufen</translation>
    </message>
    <message>
        <source>Buy Rainbow</source>
        <translation>Regenbogen kaufen</translation>
    </message>
    <message>
        <source>Buy Catfish</source>
        <translation>Welse kaufen</translation>
    </message>
    <message>
        <source>Buy Fantail</source>
        <translation>Schleier kaufen</translation>
    </message>
    <message>
        <source>Buy Angel Fish</source>
        <translation>Skalare kaufen</translation>
    </message>
    <message>
        <source>Sell Gold Fish</source>
        <translation>Goldfische verkaufen</translation>
    </message>
    <message>
        <source>Sell Rainbow</source>
        <translation>Regenbogen verkaufen</translation>
    </message>
    <message>
        <source>Sell Catfish</source>
        <translation>Welse verkaufen</translation>
    </message>
    <message>
        <source>Sell Fantail</source>
        <translation>Schleier verkaufen</translation>
    </message>
    <message>
        <source>Sell Angel Fish</source>
        <translation>Skalare verkaufen</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Fischhandel</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>No. To Breed</source>
        <translation>Zuchtanzahl</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>Buy How Many Gold Fish</source>
        <translation>Wie viele Goldfische möchten Sie kaufen?</translation>
    </message>
    <message>
        <source>Sell How Many Gold Fish</source>
        <translation>Wie viele Goldfische möchten Sie verkaufen?</translation>
    </message>
    <message>
        <source>Buy %1 Goldfish this will cost £%2 Are you sure?</source>
        <translation>Möchten Sie wirklich Goldfische kaufen: %1 Stück für %2 £?</translation>
    </message>
    <message>
        <source>Sell %1 Goldfish this will make you £%2 You will have %3 Goldfish left, Are you sure?</source>
        <translation>Möchten Sie wirklich Goldfische verkaufen: %1 Stück für %2 £? Danach haben Sie noch %3 Stück.</translation>
    </message>
    <message>
        <source>Buy How Many Rainbow Fish</source>
        <translation>Wie viele Regenbogenfische möchten Sie kaufen?</translation>
    </message>
    <message>
        <source>Sell How Many Rainbow Fish</source>
        <translation>Wie viele Regenbogenfische möchten Sie verkaufen?</translation>
    </message>
    <message>
        <source>Buy %1 Rainbow fish this will cost £%2 Are you sure?</source>
        <translation>Möchten Sie wirklich Regenbogenfische kaufen: %1 Stück für %2 £?</translation>
    </message>
    <message>
        <source>Sell %1 Rainbow fish this will make you £%2 You will have %3 Rainbow fish left, Are you sure?</source>
        <translation>Möchten Sie wirklich Regenbogenfische verkaufen: %1 Stück für %2 £? Danach haben Sie noch %3 Stück.</translation>
    </message>
    <message>
        <source>Buy How Many Catfish</source>
        <translation>Wie viele Welse möchten Sie kaufen?</translation>
    </message>
    <message>
        <source>Sell How Many Catfish</source>
        <translation>Wie viele Welse möchten Sie verkaufen?</translation>
    </message>
    <message>
        <source>Buy %1 Catfish this will cost £%2 Are you sure?</source>
        <translation>Möchten Sie wirklich Welse kaufen: %1 Stück für %2 £?</translation>
    </message>
    <message>
        <source>Sell %1 Catfish this will make you £%2 You will have %3 Catfish left, Are you sure?</source>
        <translation>Möchten Sie wirklich Welse verkaufen: %1 Stück für %2 £? Danach haben Sie noch %3 Stück.</translation>
    </message>
    <message>
        <source>Buy How Many Fantail Fish</source>
        <translation>Wie viele Schleierschwänze möchten Sie kaufen?</translation>
    </message>
    <message>
        <source>Sell How Many Fantail Fish</source>
        <translation>Wie viele Schleierschwänze möchten Sie verkaufen?</translation>
    </message>
    <message>
        <source>Buy %1 Fantail fish this will cost £%2 Are you sure?</source>
        <translation>Möchten Sie wirklich Schleierschwänze kaufen: %1 Stück für %2 £?</translation>
    </message>
    <message>
        <source>Sell %1 Fantail fish this will make you £%2 You will have %3 Fantail fish left, Are you sure?</source>
        <translation>Möchten Sie wirklich Schleierschwänze verkaufen: %1 Stück für %2 £? Danach haben Sie noch %3 Stück.</translation>
    </message>
    <message>
        <source>Buy How Many Angel Fish</source>
        <translation>Wie viele Skalare möchten Sie kaufen?</translation>
    </message>
    <message>
        <source>Sell How Many Angel Fish</source>
        <translation>Wie viele Skalare möchten Sie verkaufen?</translation>
    </message>
    <message>
        <source>Buy %1 Angel fish this will cost £%2 Are you sure?</source>
        <translation>Möchten Sie wirklich Skalare kaufen: %1 Stück für %2 £?</translation>
    </message>
    <message>
        <source>Sell %1 Angel fish this will make you £%2 You will have %3 Angel fish left, Are you sure?</source>
        <translation>Möchten Sie wirklich Skalare verkaufen: %1 Stück für %2 £? Danach haben Sie noch %3 Stück.</translation>
    </message>
    <message>
        <source>You do not have room for this number of fish!</source>
        <translation>Sie haben keinen Platz für so viele Fische!</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Fische kaufen</translation>
    </message>
    <message>
        <source>You can not buy a negative number of fish</source>
        <translation>Sie können keine negative Anzahl Fische kaufen.</translation>
    </message>
    <message>
        <source>You Cannot afford to buy this number of fish</source>
        <translation>Sie können sich so viele Fische nicht leisten.</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Fische verkaufen</translation>
    </message>
    <message>
        <source>You can not sell a negative number of fish</source>
        <translation>Sie können keine negative Anzahl Fische verkaufen.</translation>
    </message>
    <message>
        <source>You do not have this number of fish to sell!</source>
        <translation>Sie haben nicht so viele Fische zum Verkaufen!</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>You have not fed your fish so they are all DEAD!</source>
        <translation>Sie haben Ihre Fische nicht gefüttert, darum sind sie alle TOT!</translation>
    </message>
    <message>
        <source>You Can not afford to feed you fish! You should sell some fish so you can afford to feed them. If you dont feed your fish they will all DIE!</source>
        <translation>Sie können sich das Futter für Ihre Fische nicht leisten! Verkaufen Sie ein paar Fische, damit Sie das Futter bezahlen können. Wenn Sie Ihre Fische nicht füttern, sterben sie alle!</translation>
    </message>
</context>
</TS>
