<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Utilisation : corvale [--help | --version]
Tenez un magasin de poissons : achetez, élevez et nourrissez des poissons
d&apos;aquarium, et gagnez le plus d&apos;argent possible. Le jeu ouvre ses fenêtres sur
le bureau ; il ne lit aucun fichier et n&apos;accepte aucune autre option.

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Le jeu parle la langue du bureau s&apos;il en a la traduction, sinon l&apos;anglais ;
LANGUAGE=C corvale le lance en anglais.
</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Gold</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>1.20</source>
        <translation>1,20</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc-en-c.</translation>
    </message>
    <message>
        <source>1.50</source>
        <translation>1,50</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>2.50</source>
        <translation>2,50</translation>
    </message>
    <message>
        <source>Fantail</source>
        <translation>Voile</translation>
    </message>
    <message>
        <source>2.25</source>
        <translation>2,25</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Scalaire</translation>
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
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>StockGrid</name>
    <message>
        <source>Fish</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>Baby Fish</source>
        <translation>Alevins</translation>
    </message>
    <message>
        <source>Young Fish</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Adult Fish</source>
        <translation>Adultes</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You are incharge of a fish shop you must attempt to make as much money as you can.</source>
        <translation>Vous tenez un magasin de poissons et devez essayer de gagner le plus d&apos;argent possible.</translation>
    </message>
    <message>
        <source>You must do this by breeding fish. There are 5 types of fish all cost different amounts to buy, cost different amounts to feed and it takes different numbers of fish to start breeding</source>
        <translation>Pour cela, faites se reproduire vos poissons. Il existe 5 espèces&#xa0;: chacune a son propre prix d&apos;achat et son propre coût de nourriture, et chacune a besoin d&apos;un nombre différent de poissons pour commencer à se reproduire.</translation>
    </message>
    <message>
        <source>Your fish will die if you do not feed them evey week.</source>
        <translation>Vos poissons mourront si vous ne les nourrissez pas chaque semaine.</translation>
    </message>
    <message>
        <source>You may buy or sell fish in the Buy/Sell fish page.</source>
        <translation>Vous pouvez acheter ou vendre des poissons dans la fenêtre «&#xa0;Achat/vente&#xa0;».</translation>
    </message>
    <message>
        <source>This game was made by Tovrek.</source>
        <translation>Ce jeu a été créé par Tovrek.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Amount of Food   Eaten a Week</source>
        <extracomment>Two lines of at most 149 pixels: part them with a line break.</extracomment>
        <translation>Nourriture
par semaine</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Acheter/vendre</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Nourrir</translation>
    </message>
    <message>
        <source>Fed</source>
        <translation>Nourris</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Comment vous appelez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Mr. Nobody</source>
        <translation>M. Personne</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Buy Gold Fish</source>
        <translation>Acheter rouges</translation>
    </message>
    <message>
        <source>Buy Rainbow</source>
        <translation>Acheter arcs-en-ciel</translation>
    </message>
    <message>
        <source>Buy Catfish</source>
        <translation>Acheter chats</translation>
    </message>
    <message>
        <source>Buy Fantail</source>
        <translation>Acheter voiles</translation>
    </message>
    <message>
        <source>Buy Angel Fish</source>
        <translation>Acheter scalaires</translation>
    </message>
    <message>
        <source>Sell Gold Fish</source>
        <translation>Vendre rouges</translation>
    </message>
    <message>
        <source>Sell Rainbow</source>
        <translation>Vendre arcs-en-ciel</translation>
    </message>
    <message>
        <source>Sell Catfish</source>
        <translation>Vendre chats</translation>
    </message>
    <message>
        <source>Sell Fantail</source>
        <translation>Vendre voiles</translation>
    </message>
    <message>
        <source>Sell Angel Fish</source>
        <translation>Vendre scalaires</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Achat/vente</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Vendre</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>No. To Breed</source>
        <translation>Géniteurs</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>Buy How Many Gold Fish</source>
        <translation>Combien de poissons rouges voulez-vous acheter&#xa0;?</translation>
    </message>
    <message>
        <source>Sell How Many Gold Fish</source>
        <translation>Combien de poissons rouges voulez-vous vendre&#xa0;?</translation>
    </message>
    <message>
        <source>Buy %1 Goldfish this will cost £%2 Are you sure?</source>
        <translation>Voulez-vous vraiment acheter %1 poisson(s) rouge(s) pour %2&#xa0;£&#xa0;?</translation>
    </message>
    <message>
        <source>Sell %1 Goldfish this will make you £%2 You will have %3 Goldfish left, Are you sure?</source>
        <translation>Voulez-vous vraiment vendre %1 poisson(s) rouge(s) pour %2&#xa0;£&#xa0;? Il vous en restera %3.</translation>
    </message>
    <message>
        <source>Buy How Many Rainbow Fish</source>
        <translation>Combien de poissons arc-en-ciel voulez-vous acheter&#xa0;?</translation>
    </message>
    <message>
        <source>Sell How Many Rainbow Fish</source>
        <translation>Combien de poissons arc-en-ciel voulez-vous vendre&#xa0;?</translation>
    </message>
    <message>
        <source>Buy %1 Rainbow fish this will cost £%2 Are you sure?</source>
        <translation>Voulez-vous vraiment acheter %1 poisson(s) arc-en-ciel pour %2&#xa0;£&#xa0;?</translation>
    </message>
    <message>
        <source>Sell %1 Rainbow fish this will make you £%2 You will have %3 Rainbow fish left, Are you sure?</source>
        <translation>Voulez-vous vraiment vendre %1 poisson(s) arc-en-ciel pour %2&#xa0;£&#xa0;? Il vous en restera %3.</translation>
    </message>
    <message>
        <source>Buy How Many Catfish</source>
        <translation>Combien de poissons-chats voulez-vous acheter&#xa0;?</translation>
    </message>
    <message>
        <source>Sell How Many Catfish</source>
        <translation>Combien de poissons-chats voulez-vous vendre&#xa0;?</translation>
    </message>
    <message>
        <source>Buy %1 Catfish this will cost £%2 Are you sure?</source>
        <translation>Voulez-vous vraiment acheter %1 poisson(s)-chat(s) pour %2&#xa0;£&#xa0;?</translation>
    </message>
    <message>
        <source>Sell %1 Catfish this will make you £%2 You will have %3 Catfish left, Are you sure?</source>
        <translation>Voulez-vous vraiment vendre %1 poisson(s)-chat(s) pour %2&#xa0;£&#xa0;? Il vous en restera %3.</translation>
    </message>
    <message>
        <source>Buy How Many Fantail Fish</source>
        <translation>Combien de queues-de-voile voulez-vous acheter&#xa0;?</translation>
    </message>
    <message>
        <source>Sell How Many Fantail Fish</source>
        <translation>Combien de queues-de-voile voulez-vous vendre&#xa0;?</translation>
    </message>
    <message>
        <source>Buy %1 Fantail fish this will cost £%2 Are you sure?</source>
        <translation>Voulez-vous vraiment acheter %1 queue(s)-de-voile pour %2&#xa0;£&#xa0;?</translation>
    </message>
    <message>
        <source>Sell %1 Fantail fish this will make you £%2 You will have %3 Fantail fish left, Are you sure?</source>
        <translation>Voulez-vous vraiment vendre %1 queue(s)-de-voile pour %2&#xa0;£&#xa0;? Il vous en restera %3.</translation>
    </message>
    <message>
        <source>Buy How Many Angel Fish</source>
        <translation>Combien de scalaires voulez-vous acheter&#xa0;?</translation>
    </message>
    <message>
        <source>Sell How Many Angel Fish</source>
        <translation>Combien de scalaires voulez-vous vendre&#xa0;?</translation>
    </message>
    <message>
        <source>Buy %1 Angel fish this will cost £%2 Are you sure?</source>
        <translation>Voulez-vous vraiment acheter %1 scalaire(s) pour %2&#xa0;£&#xa0;?</translation>
    </message>
    <message>
        <source>Sell %1 Angel fish this will make you £%2 You will have %3 Angel fish left, Are you sure?</source>
        <translation>Voulez-vous vraiment vendre %1 scalaire(s) pour %2&#xa0;£&#xa0;? Il vous en restera %3.</translation>
    </message>
    <message>
        <source>You do not have room for this number of fish!</source>
        <translation>Vous n&apos;avez pas de place pour autant de poissons&#xa0;!</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Acheter des poissons</translation>
    </message>
    <message>
        <source>You can not buy a negative number of fish</source>
        <translation>Vous ne pouvez pas acheter un nombre négatif de poissons.</translation>
    </message>
    <message>
        <source>You Cannot afford to buy this number of fish</source>
        <translation>Vous n&apos;avez pas les moyens d&apos;acheter autant de poissons.</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Vendre des poissons</translation>
    </message>
    <message>
        <source>You can not sell a negative number of fish</source>
        <translation>Vous ne pouvez pas vendre un nombre négatif de poissons.</translation>
    </message>
    <message>
        <source>You do not have this number of fish to sell!</source>
        <translation>Vous n&apos;avez pas autant de poissons à vendre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>You have not fed your fish so they are all DEAD!</source>
        <translation>Vous n&apos;avez pas nourri vos poissons&#xa0;: ils sont tous MORTS&#xa0;!</translation>
    </message>
    <message>
        <source>You Can not afford to feed you fish! You should sell some fish so you can afford to feed them. If you dont feed your fish they will all DIE!</source>
        <translation>Vous n&apos;avez pas les moyens de nourrir vos poissons&#xa0;! Vendez-en quelques-uns pour pouvoir payer leur nourriture. Si vous ne les nourrissez pas, ils MOURRONT tous&#xa0;!</translation>
    </message>
</context>
</TS>
