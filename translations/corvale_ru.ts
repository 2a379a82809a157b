<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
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
        <translation>Использование: corvale [--help | --version]
Управляйте зоомагазином: покупайте, разводите и кормите аквариумных рыбок
и заработайте как можно больше денег. Игра открывает свои окна на рабочем
столе; она не читает файлов и не принимает других параметров.

  --help     показать эту справку и выйти
  --version  показать версию и выйти

Игра говорит на языке рабочего стола, если у неё есть перевод на него,
иначе по-английски; LANGUAGE=C corvale запускает её на английском.
</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Gold</source>
        <translation>Золотая</translation>
    </message>
    <message>
        <source>1.20</source>
        <translation>1,20</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Радужн.</translation>
    </message>
    <message>
        <source>1.50</source>
        <translation>1,50</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Сомик</translation>
    </message>
    <message>
        <source>2.50</source>
        <translation>2,50</translation>
    </message>
    <message>
        <source>Fantail</source>
        <translation>Вуалехв.</translation>
    </message>
    <message>
        <source>2.25</source>
        <translation>2,25</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Скаляр.</translation>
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
        <translation>«%1» — недопустимое целое число</translation>
    </message>
</context>
<context>
    <name>StockGrid</name>
    <message>
        <source>Fish</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Baby Fish</source>
        <translation>Мальки</translation>
    </message>
    <message>
        <source>Young Fish</source>
        <translation>Молодь</translation>
    </message>
    <message>
        <source>Adult Fish</source>
        <translation>Взрослые</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You are incharge of a fish shop you must attempt to make as much money as you can.</source>
        <translation>Вы заведуете магазином аквариумных рыбок и должны постараться заработать как можно больше денег.</translation>
    </message>
    <message>
        <source>You must do this by breeding fish. There are 5 types of fish all cost different amounts to buy, cost different amounts to feed and it takes different numbers of fish to start breeding</source>
        <translation>Для этого нужно разводить рыбок. Есть 5 видов рыбок: у каждого своя цена покупки и своя стоимость корма, и каждому виду нужно своё число рыбок, чтобы начать размножаться.</translation>
    </message>
    <message>
        <source>Your fish will die if you do not feed them evey week.</source>
        <translation>Ваши рыбки погибнут, если не кормить их каждую неделю.</translation>
    </message>
    <message>
        <source>You may buy or sell fish in the Buy/Sell fish page.</source>
        <translation>Купить или продать рыбок можно в окне «Торговля».</translation>
    </message>
    <message>
        <source>This game was made by Tovrek.</source>
        <translation>Эту игру создал Tovrek.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Рыбки</translation>
    </message>
    <message>
        <source>Amount of Food   Eaten a Week</source>
        <extracomment>Two lines of at most 149 pixels: part them with a line break.</extracomment>
        <translation>Корм
в неделю</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Купить/продать</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Кормить</translation>
    </message>
    <message>
        <source>Fed</source>
        <translation>Накормлены</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <translation>Как вас зовут?</translation>
    </message>
    <message>
        <source>Mr. Nobody</source>
        <translation>Господин Никто</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Buy Gold Fish</source>
        <translation>Купить золотых</translation>
    </message>
    <message>
        <source>Buy Rainbow</source>
        <translation>Купить радужниц</translation>
    </message>
    <message>
        <source>Buy Catfish</source>
        <translation>Купить сомиков</translation>
    </message>
    <message>
        <source>Buy Fantail</source>
        <translation>Купить вуалехв.</translation>
    </message>
    <message>
        <source>Buy Angel Fish</source>
        <translation>Купить скалярий</translation>
    </message>
    <message>
        <source>Sell Gold Fish</source>
        <translation>Продать золотых</translation>
    </message>
    <message>
        <source>Sell Rainbow</source>
        <translation>Продать радужниц</translation>
    </message>
    <message>
        <source>Sell Catfish</source>
        <translation>Продать сомиков</translation>
    </message>
    <message>
        <source>Sell Fantail</source>
        <translation>Продать вуалехв.</translation>
    </message>
    <message>
        <source>Sell Angel Fish</source>
        <translation>Продать скалярий</translation>
    </message>
    <message>
        <source>Buy/Sell Fish</source>
        <translation>Торговля</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Продать</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>No. To Breed</source>
        <translation>На развод</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>Buy How Many Gold Fish</source>
        <translation>Сколько золотых рыбок вы хотите купить?</translation>
    </message>
    <message>
        <source>Sell How Many Gold Fish</source>
        <translation>Сколько золотых рыбок вы хотите продать?</translation>
    </message>
    <message>
        <source>Buy %1 Goldfish this will cost £%2 Are you sure?</source>
        <translation>Купить золотых рыбок: %1&#xa0;шт. за %2&#xa0;£. Вы уверены?</translation>
    </message>
    <message>
        <source>Sell %1 Goldfish this will make you £%2 You will have %3 Goldfish left, Are you sure?</source>
        <translation>Продать золотых рыбок: %1&#xa0;шт. за %2&#xa0;£. У вас останется %3&#xa0;шт. Вы уверены?</translation>
    </message>
    <message>
        <source>Buy How Many Rainbow Fish</source>
        <translation>Сколько радужниц вы хотите купить?</translation>
    </message>
    <message>
        <source>Sell How Many Rainbow Fish</source>
        <translation>Сколько радужниц вы хотите продать?</translation>
    </message>
    <message>
        <source>Buy %1 Rainbow fish this will cost £%2 Are you sure?</source>
        <translation>Купить радужниц: %1&#xa0;шт. за %2&#xa0;£. Вы уверены?</translation>
    </message>
    <message>
        <source>Sell %1 Rainbow fish this will make you £%2 You will have %3 Rainbow fish left, Are you sure?</source>
        <translation>Продать радужниц: %1&#xa0;шт. за %2&#xa0;£. У вас останется %3&#xa0;шт. Вы уверены?</translation>
    </message>
    <message>
        <source>Buy How Many Catfish</source>
        <translation>Сколько сомиков вы хотите купить?</translation>
    </message>
    <message>
        <source>Sell How Many Catfish</source>
        <translation>Сколько сомиков вы хотите продать?</translation>
    </message>
    <message>
        <source>Buy %1 Catfish this will cost £%2 Are you sure?</source>
        <translation>Купить сомиков: %1&#xa0;шт. за %2&#xa0;£. Вы уверены?</translation>
    </message>
    <message>
        <source>Sell %1 Catfish this will make you £%2 You will have %3 Catfish left, Are you sure?</source>
        <translation>Продать сомиков: %1&#xa0;шт. за %2&#xa0;£. У вас останется %3&#xa0;шт. Вы уверены?</translation>
    </message>
    <message>
        <source>Buy How Many Fantail Fish</source>
        <translation>Сколько вуалехвостов вы хотите купить?</translation>
    </message>
    <message>
        <source>Sell How Many Fantail Fish</source>
        <translation>Сколько вуалехвостов вы хотите продать?</translation>
    </message>
    <message>
        <source>Buy %1 Fantail fish this will cost £%2 Are you sure?</source>
        <translation>Купить вуалехвостов: %1&#xa0;шт. за %2&#xa0;£. Вы уверены?</translation>
    </message>
    <message>
        <source>Sell %1 Fantail fish this will make you £%2 You will have %3 Fantail fish left, Are you sure?</source>
        <translation>Продать вуалехвостов: %1&#xa0;шт. за %2&#xa0;£. У вас останется %3&#xa0;шт. Вы уверены?</translation>
    </message>
    <message>
        <source>Buy How Many Angel Fish</source>
        <translation>Сколько скалярий вы хотите купить?</translation>
    </message>
    <message>
        <source>Sell How Many Angel Fish</source>
        <translation>Сколько скалярий вы хотите продать?</translation>
    </message>
    <message>
        <source>Buy %1 Angel fish this will cost £%2 Are you sure?</source>
        <translation>Купить скалярий: %1&#xa0;шт. за %2&#xa0;£. Вы уверены?</translation>
    </message>
    <message>
        <source>Sell %1 Angel fish this will make you £%2 You will have %3 Angel fish left, Are you sure?</source>
        <translation>Продать скалярий: %1&#xa0;шт. за %2&#xa0;£. У вас останется %3&#xa0;шт. Вы уверены?</translation>
    </message>
    <message>
        <source>You do not have room for this number of fish!</source>
        <translation>Для такого числа рыбок нет места!</translation>
    </message>
    <message>
        <source>Buy Fish</source>
        <translation>Купить рыбок</translation>
    </message>
    <message>
        <source>You can not buy a negative number of fish</source>
        <translation>Нельзя купить отрицательное число рыбок.</translation>
    </message>
    <message>
        <source>You Cannot afford to buy this number of fish</source>
        <translation>Вам не хватает денег на столько рыбок.</translation>
    </message>
    <message>
        <source>Sell Fish</source>
        <translation>Продать рыбок</translation>
    </message>
    <message>
        <source>You can not sell a negative number of fish</source>
        <translation>Нельзя продать отрицательное число рыбок.</translation>
    </message>
    <message>
        <source>You do not have this number of fish to sell!</source>
        <translation>У вас нет столько рыбок для продажи!</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>You have not fed your fish so they are all DEAD!</source>
        <translation>Вы не покормили рыбок, и все они ПОГИБЛИ!</translation>
    </message>
    <message>
        <source>You Can not afford to feed you fish! You should sell some fish so you can afford to feed them. If you dont feed your fish they will all DIE!</source>
        <translation>Вам не хватает денег на корм для рыбок! Продайте несколько рыбок, чтобы заплатить за корм. Если не кормить рыбок, они все ПОГИБНУТ!</translation>
    </message>
</context>
</TS>
