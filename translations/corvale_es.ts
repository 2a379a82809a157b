<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Uso: corvale [--help | --version]
Dirige una tienda de peces: compra, cría y alimenta peces de acuario, y gana
todo el dinero que puedas. El juego abre sus ventanas en el escritorio; no lee
ningún archivo y no admite otras opciones.

  --help     muestra esta ayuda y sale
  --version  muestra la versión y sale

El juego habla el idioma del escritorio si tiene traducción para él y, si no,
inglés; LANGUAGE=C corvale lo inicia en inglés.
</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>1.20</source>
        <translation>1,20</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>1.50</source>
        <translation>1,50</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>2.50</source>
        <translation>2,50</translation>
    </message>
    <message>
        <source>Fantail</source>
        <translation>Velo</translation>
    </message>
    <message>
        <source>2.25</source>
        <translation>2,25</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Ángel</translation>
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
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>StockGrid</name>
    <message>
        <source>Fish</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Baby Fish</source>
        <translation>Alevines</translation>
    </message>
    <message>
        <source>Young Fish</source>
        <translation>Jóvenes</translation>
    </message>
    <message>
        <source>Adult Fish</source>
        <translation>Adultos</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You are incharge of a fish shop you must attempt to make as much money as you can.</source>
        <translation>Estás a cargo de una tienda de peces y debes intentar ganar todo el dinero que puedas.</translation>
    </message>
    <message>
        <source>You must do this by breeding fish. There are 5 types of fish all cost different amounts to buy, cost different amounts to feed and it takes different numbers of fish to start breeding</source>
        <translation>Lo conseguirás criando peces. Hay 5 especies de peces: cada una tiene su propio precio de compra y su propio coste de alimentación, y cada una necesita un número distinto de peces para empezar a criar.</translation>
    </message>
    <message>
        <source>Your fish will die if you do not feed them evey week.</source>
        <translation>Tus peces morirán si no les das de comer cada semana.</translation>
    </message>
    <message>
        <source>You may buy or sell fish in the Buy/Sell fish page.</source>
        <translation>Puedes comprar o vender peces en la ventana «Compraventa».</translation>
    </message>
    <message>
        <source>This game was made by Tovrek.</source>
        <translation>Este juego lo hizo Tovrek.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Peces</translation>
    </message>
    <message>
        <source>Amount of Food   Eaten a Week</source>
        <extracomment>Two lines of at most 149 pixels: part them with a line break.</extracomment>
        <translation>Comida
por semana</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Comprar/vender</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Alimentar</translation>
    </message>
    <message>
        <source>Fed</source>
        <translation>Alimentados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Mr. Nobody</source>
        <translation>Don Nadie</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Buy Gold Fish</source>
        <translation>Comprar dorados</translation>
    </message>
    <message>
        <source>Buy Rainbow</source>
        <translation>Comprar arcoíris</translation>
    </message>
    <message>
        <source>Buy Catfish</source>
        <translation>Comprar gatos</translation>
    </message>
    <message>
        <source>Buy Fantail</source>
        <translation>Comprar velos</translation>
    </message>
    <message>
        <source>Buy Angel Fish</source>
        <translation>Comprar ángeles</translation>
    </message>
    <message>
        <source>Sell Gold Fish</source>
        <translation>Vender dorados</translation>
    </message>
    <message>
        <source>Sell Rainbow</source>
        <translation>Vender arcoíris</translation>
    </message>
    <message>
        <source>Sell Catfish</source>
        <translation>Vender gatos</translation>
    </message>
    <message>
        <source>Sell Fantail</source>
        <translation>Vender velos</translation>
    </message>
    <message>
        <source>Sell Angel Fish</source>
        <translation>Vender ángeles</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Compraventa</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>No. To Breed</source>
        <translation>Para criar</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>Buy How Many Gold Fish</source>
        <translation>¿Cuántos peces dorados quieres comprar?</translation>
    </message>
    <message>
        <source>Sell How Many Gold Fish</source>
        <translation>¿Cuántos peces dorados quieres vender?</translation>
    </message>
    <message>
        <source>Buy %1 Goldfish this will cost £%2 Are you sure?</source>
        <translation>Vas a comprar peces dorados: %1, por %2&#xa0;£. ¿Seguro?</translation>
    </message>
    <message>
        <source>Sell %1 Goldfish this will make you £%2 You will have %3 Goldfish left, Are you sure?</source>
        <translation>Vas a vender peces dorados: %1, por %2&#xa0;£. Te quedarán %3. ¿Seguro?</translation>
    </message>
    <message>
        <source>Buy How Many Rainbow Fish</source>
        <translation>¿Cuántos peces arcoíris quieres comprar?</translation>
    </message>
    <message>
        <source>Sell How Many Rainbow Fish</source>
        <translation>¿Cuántos peces arcoíris quieres vender?</translation>
    </message>
    <message>
        <source>Buy %1 Rainbow fish this will cost £%2 Are you sure?</source>
        <translation>Vas a comprar peces arcoíris: %1, por %2&#xa0;£. ¿Seguro?</translation>
    </message>
    <message>
        <source>Sell %1 Rainbow fish this will make you £%2 You will have %3 Rainbow fish left, Are you sure?</source>
        <translation>Vas a vender peces arcoíris: %1, por %2&#xa0;£. Te quedarán %3. ¿Seguro?</translation>
    </message>
    <message>
        <source>Buy How Many Catfish</source>
        <translation>¿Cuántos peces gato quieres comprar?</translation>
    </message>
    <message>
        <source>Sell How Many Catfish</source>
        <translation>¿Cuántos peces gato quieres vender?</translation>
    </message>
    <message>
        <source>Buy %1 Catfish this will cost £%2 Are you sure?</source>
        <translation>Vas a comprar peces gato: %1, por %2&#xa0;£. ¿Seguro?</translation>
    </message>
    <message>
        <source>Sell %1 Catfish this will make you £%2 You will have %3 Catfish left, Are you sure?</source>
        <translation>Vas a vender peces gato: %1, por %2&#xa0;£. Te quedarán %3. ¿Seguro?</translation>
    </message>
    <message>
        <source>Buy How Many Fantail Fish</source>
        <translation>¿Cuántos colas de velo quieres comprar?</translation>
    </message>
    <message>
        <source>Sell How Many Fantail Fish</source>
        <translation>¿Cuántos colas de velo quieres vender?</translation>
    </message>
    <message>
        <source>Buy %1 Fantail fish this will cost £%2 Are you sure?</source>
        <translation>Vas a comprar colas de velo: %1, por %2&#xa0;£. ¿Seguro?</translation>
    </message>
    <message>
        <source>Sell %1 Fantail fish this will make you £%2 You will have %3 Fantail fish left, Are you sure?</source>
        <translation>Vas a vender colas de velo: %1, por %2&#xa0;£. Te quedarán %3. ¿Seguro?</translation>
    </message>
    <message>
        <source>Buy How Many Angel Fish</source>
        <translation>¿Cuántos peces ángel quieres comprar?</translation>
    </message>
    <message>
        <source>Sell How Many Angel Fish</source>
        <translation>¿Cuántos peces ángel quieres vender?</translation>
    </message>
    <message>
        <source>Buy %1 Angel fish this will cost £%2 Are you sure?</source>
        <translation>Vas a comprar peces ángel: %1, por %2&#xa0;£. ¿Seguro?</translation>
    </message>
    <message>
        <source>Sell %1 Angel fish this will make you £%2 You will have %3 Angel fish left, Are you sure?</source>
        <translation>Vas a vender peces ángel: %1, por %2&#xa0;£. Te quedarán %3. ¿Seguro?</translation>
    </message>
    <message>
        <source>You do not have room for this number of fish!</source>
        <translation>¡No tienes sitio para tantos peces!</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Comprar peces</translation>
    </message>
    <message>
        <source>You can not buy a negative number of fish</source>
        <translation>No puedes comprar un número negativo de peces.</translation>
    </message>
    <message>
        <source>You Cannot afford to buy this number of fish</source>
        <translation>No te alcanza el dinero para comprar tantos peces.</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Vender peces</translation>
    </message>
    <message>
        <source>You can not sell a negative number of fish</source>
        <translation>No puedes vender un número negativo de peces.</translation>
    </message>
    <message>
        <source>You do not have this number of fish to sell!</source>
        <translation>¡No tienes tantos peces para vender!</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>You have not fed your fish so they are all DEAD!</source>
        <translation>No has dado de comer a tus peces, así que han MUERTO todos.</translation>
    </message>
    <message>
        <source>You Can not afford to feed you fish! You should sell some fish so you can afford to feed them. If you dont feed your fish they will all DIE!</source>
        <translation>¡No te alcanza el dinero para dar de comer a tus peces! Vende algunos peces para poder pagar su comida. Si no les das de comer, ¡MORIRÁN todos!</translation>
    </message>
</context>
</TS>
