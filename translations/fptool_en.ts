<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="mk">
<context>
    <name>AboutBox</name>
    <message>
        <source>(не се најде домашна папка)</source>
        <translation>(no home folder found)</translation>
    </message>
    <message>
        <source>fptool %1: тестирање и ракување со фискален уред преку сериска порта.

Работна папка (setup.ini, seq.ini): %2
Лична папка на корисникот: %3
Поставки на инсталацијата: %4

© 2026 развивачите на fptool. Сите права задржани. Qt 6, libxlsxwriter и libsodium се користат под нивните лиценци.</source>
        <translation>fptool %1: testing and operating a fiscal device over a serial port.

Working folder (setup.ini, seq.ini): %2
The user&apos;s own folder: %3
Installation settings: %4

© 2026 the developers of fptool. All rights reserved. Qt 6, libxlsxwriter and libsodium are used under their licences.</translation>
    </message>
    <message>
        <source>За fptool</source>
        <translation>About fptool</translation>
    </message>
</context>
<context>
    <name>Admin</name>
    <message>
        <source>Употреба: fptool-admin НАРЕДБА
  set-password            ја поставува лозинката за најава (се внесува двапати, без приказ)
  set-operator-password   ја поставува стандардната лозинка на операторот (четири цифри)
  set-transfer-code       го поставува кодот за рачен трансфер (четири цифри)
  set-answer-time МС      го поставува најкусото време (во милисекунди, од %2 до %3) за кое уредот
                          треба да почне да одговара
  show                    покажува кои поставки се поставени (без лозинките и шифрите)
  -h, --help              оваа помош
  --version               верзијата на програмата
Лозинките и шифрите се читаат само од стандардниот влез: внесете ги кога ќе бидат побарани
(без приказ) или пренесете ги на стандардниот влез.
Датотека: %1
</source>
        <translation>Usage: fptool-admin COMMAND
  set-password            sets the login password (typed twice, not shown)
  set-operator-password   sets the default operator password (four digits)
  set-transfer-code       sets the manual transfer code (four digits)
  set-answer-time MS      sets the least time (in milliseconds, from %2 to %3) within which the device
                          must begin to answer
  show                    shows which settings are set (without the passwords and codes)
  -h, --help              this help
  --version               the program&apos;s version
Passwords and codes are read from standard input only: type them when asked
(not shown) or pass them on standard input.
File: %1
</translation>
    </message>
    <message>
        <source>Ништо не е внесено; ништо не е променето.</source>
        <translation>Nothing was typed; nothing was changed.</translation>
    </message>
    <message>
        <source>Внесот не е важечки текст во кодирањето на терминалот (UTF-8); ништо не е променето. Внесете го повторно со знаци што терминалот ги праќа правилно.</source>
        <translation>The input is not valid text in the terminal&apos;s encoding (UTF-8); nothing was changed. Type it again with characters the terminal sends correctly.</translation>
    </message>
    <message>
        <source>Нова лозинка за најава: </source>
        <translation>New login password: </translation>
    </message>
    <message>
        <source>Повторете ја лозинката: </source>
        <translation>Repeat the password: </translation>
    </message>
    <message>
        <source>Двете лозинки не се исти; ништо не е променето.
</source>
        <translation>The two passwords differ; nothing was changed.
</translation>
    </message>
    <message>
        <source>Лозинката за најава е поставена.</source>
        <translation>The login password is set.</translation>
    </message>
    <message>
        <source>Шифрата не се дава на командната линија, каде што ја гледаат ps и историјата на командите. Повикајте „fptool-admin %1“ без шифра и внесете ја кога ќе биде побарана, или пренесете ја на стандардниот влез (на пр. од датотека: fptool-admin %1 &lt; датотека).
</source>
        <translation>A code is not given on the command line, where ps and the command history see it. Run &quot;fptool-admin %1&quot; without the code and type it when asked, or pass it on standard input (e.g. from a file: fptool-admin %1 &lt; file).
</translation>
    </message>
    <message>
        <source>Код за рачен трансфер: </source>
        <translation>Manual transfer code: </translation>
    </message>
    <message>
        <source>Лозинка на операторот: </source>
        <translation>Operator password: </translation>
    </message>
    <message>
        <source>Кодот за рачен трансфер е поставен.</source>
        <translation>The manual transfer code is set.</translation>
    </message>
    <message>
        <source>Стандардната лозинка на операторот е поставена.</source>
        <translation>The default operator password is set.</translation>
    </message>
    <message>
        <source>„%1“ не е број на милисекунди.</source>
        <translation>&quot;%1&quot; is not a number of milliseconds.</translation>
    </message>
    <message>
        <source>Најкусото време за одговор е поставено на %1 ms.</source>
        <translation>The least answer time is set to %1 ms.</translation>
    </message>
    <message>
        <source>Датотека: %1
</source>
        <translation>File: %1
</translation>
    </message>
    <message>
        <source>Лозинка за најава: %1
</source>
        <translation>Login password: %1
</translation>
    </message>
    <message>
        <source>не е поставена</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>поставена</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Лозинка на операторот: %1
</source>
        <translation>Operator password: %1
</translation>
    </message>
    <message>
        <source>стандардна</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Код за рачен трансфер: %1
</source>
        <translation>Manual transfer code: %1
</translation>
    </message>
    <message>
        <source>поставен</source>
        <translation>set</translation>
    </message>
    <message>
        <source>стандарден</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Најкусо време за одговор: %1 ms%2
</source>
        <translation>Least answer time: %1 ms%2
</translation>
    </message>
    <message>
        <source> (стандардно)</source>
        <translation> (default)</translation>
    </message>
</context>
<context>
    <name>AppStart</name>
    <message>
        <source>Употреба: fptool [--user-folder] [--journal ДАТОТЕКА] [опции на Qt, на пример -platform xcb]

fptool тестира и ракува со фискален уред (фискална каса) преку сериска порта.

Опции:
  --user-folder  работи во личната папка на корисникот: %1
                 ($XDG_DATA_HOME/fptool, инаку ~/.local/share/fptool). Ако ја нема, ја прави
                 достапна само за корисникот, со setup.ini без најава и со македонски натписи.
                 Врска или туѓа папка не се користи; ако другите можат да пишуваат во неа,
                 добива права 700. Така го пушта менито.
  --journal ДАТОТЕКА
                 го допишува дневникот на комуникацијата (секоја операција, нејзините рамки
                 и како заврши; тајните скриени) на крајот на ДАТОТЕКА додека работи. Ако ја
                 нема, ја прави достапна само за корисникот (600). Врска, нешто што не е
                 обична датотека или туѓа датотека не се користи: fptool кажува зошто и
                 завршува со излезен код 1.
  -h, --help     ја печати оваа помош
  --version      ја печати верзијата

Датотеки во работната папка: setup.ini (поставки: L:DA ја вклучува најавата,
Language:English ја дава целата програма на англиски, Language:Shqip на албански)
и seq.ini (бројач на рамки, го прави главниот прозорец). Без --user-folder работната
папка е папката од која е пуштен fptool;
ако таму нема setup.ini, fptool кажува каде ја барал и завршува со излезен код 1.

Поставките на инсталацијата (лозинки, код за трансфер) се во
$XDG_CONFIG_HOME/fptool/settings.ini (~/.config/fptool/settings.ini); ги поставува fptool-admin.
Портот и брзината избрани последни се чуваат во $XDG_STATE_HOME/fptool/port
(~/.local/state/fptool/port) и се нудат при следното пуштање.
</source>
        <translation>Usage: fptool [--user-folder] [--journal FILE] [Qt options, for example -platform xcb]

fptool tests and operates a fiscal device (fiscal cash register) over a serial port.

Options:
  --user-folder  works in the user&apos;s own folder: %1
                 ($XDG_DATA_HOME/fptool, else ~/.local/share/fptool). When it is missing, makes it
                 for the user only, with a setup.ini without login and with Macedonian captions.
                 A link or another user&apos;s folder is not used; when others may write to it,
                 it gets the permissions 700. The menu starts fptool so.
  --journal FILE
                 appends the journal of the line (every operation, its frames and how it
                 ended; secrets hidden) to the end of FILE while it runs. When FILE is
                 missing, makes it for the user only (600). A link, anything but a regular
                 file, or another user&apos;s file is not used: fptool says why and
                 ends with exit code 1.
  -h, --help     prints this help
  --version      prints the version

Files in the working folder: setup.ini (settings: L:DA turns the login on,
Language:English gives the whole program in English, Language:Shqip in Albanian)
and seq.ini (the frame counter, made by the main window). Without --user-folder the working
folder is the folder fptool was started from;
when there is no setup.ini there, fptool says where it looked and ends with exit code 1.

The installation settings (passwords, transfer code) are in
$XDG_CONFIG_HOME/fptool/settings.ini (~/.config/fptool/settings.ini); fptool-admin sets them.
The port and speed chosen last are kept in $XDG_STATE_HOME/fptool/port
(~/.local/state/fptool/port) and offered at the next start.
</translation>
    </message>
    <message>
        <source>(не се најде домашна папка)</source>
        <translation>(no home folder found)</translation>
    </message>
    <message>
        <source>Употреба: fptool.exe [--user-folder] [--journal ДАТОТЕКА] [опции на Qt]

fptool тестира и ракува со фискален уред (фискална каса) преку сериска порта.

Опции:
  --user-folder  работи во личната папка на корисникот: %1
                 (%LOCALAPPDATA%\fptool). Ако ја нема, ја прави достапна само за корисникот,
                 со setup.ini без најава и со македонски натписи. Врска или туѓа папка не се
                 користи; ако другите можат да ја менуваат, ја затвора за нив. Така го пушта
                 менито Start.
  --journal ДАТОТЕКА
                 го допишува дневникот на комуникацијата (секоја операција, нејзините рамки
                 и како заврши; тајните скриени) на крајот на ДАТОТЕКА додека работи. Ако ја
                 нема, ја прави достапна само за корисникот. Врска, нешто што не е обична
                 датотека или туѓа датотека не се користи: fptool кажува зошто и завршува
                 со излезен код 1.
  -h, --help     ја печати оваа помош
  --version      ја печати верзијата

Датотеки во работната папка: setup.ini (поставки: L:DA ја вклучува најавата,
Language:English ја дава целата програма на англиски, Language:Shqip на албански)
и seq.ini (бројач на рамки, го прави главниот прозорец). Без --user-folder работната
папка е папката од која е пуштен fptool. Ако таму нема setup.ini, а тоа е папката на
fptool.exe (двоен клик во отпакуваниот zip), fptool работи во личната папка; инаку
кажува каде ја барал setup.ini и завршува со излезен код 1.

Поставките на инсталацијата (лозинки, код за трансфер) се во %2
(%ProgramData%\fptool\settings.ini); ги поставува fptool-admin, пуштен како администратор.
Папката и датотеката ги менуваат само администраторите (Properties, Security), а ги
читаат сите корисници. Портот и брзината избрани последни се чуваат во %3
и се нудат при следното пуштање.
</source>
        <translation>Usage: fptool.exe [--user-folder] [--journal FILE] [Qt options]

fptool tests and operates a fiscal device (fiscal cash register) over a serial port.

Options:
  --user-folder  works in the user&apos;s own folder: %1
                 (%LOCALAPPDATA%\fptool). When it is missing, makes it for the user only,
                 with a setup.ini without login and with Macedonian captions. A link or another
                 user&apos;s folder is not used; when others may change it, closes it to them. The
                 Start menu starts fptool so.
  --journal FILE
                 appends the journal of the line (every operation, its frames and how it
                 ended; secrets hidden) to the end of FILE while it runs. When FILE is
                 missing, makes it for the user only. A link, anything but a regular file,
                 or another user&apos;s file is not used: fptool says why and ends with exit
                 code 1.
  -h, --help     prints this help
  --version      prints the version

Files in the working folder: setup.ini (settings: L:DA turns the login on,
Language:English gives the whole program in English, Language:Shqip in Albanian)
and seq.ini (the frame counter, made by the main window). Without --user-folder the working
folder is the folder fptool was started from. When there is no setup.ini there and that is
the folder of fptool.exe (a double click in the unpacked zip), fptool works in the user&apos;s own
folder; otherwise it says where it looked for setup.ini and ends with exit code 1.

The installation settings (passwords, transfer code) are in %2
(%ProgramData%\fptool\settings.ini); fptool-admin, run as an administrator, sets them.
Only administrators may change the folder and the file (Properties, Security); every user
may read them. The port and speed chosen last are kept in %3
and offered at the next start.
</translation>
    </message>
    <message>
        <source>Дневникот на секоја операција (без тајните) се додава во $XDG_STATE_HOME/fptool/journal
(~/.local/state/fptool/journal), една датотека на ден, само ваша.
</source>
        <translation>The journal of every operation (without the secrets) is added to $XDG_STATE_HOME/fptool/journal
(~/.local/state/fptool/journal), one file a day, yours alone.
</translation>
    </message>
    <message>
        <source>Дневникот на секоја операција (без тајните) се додава во %1
(%LOCALAPPDATA%\fptool\journal), една датотека на ден, само ваша.
</source>
        <translation>The journal of every operation (without the secrets) is added to %1
(%LOCALAPPDATA%\fptool\journal), one file a day, yours alone.
</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Непозната опција „%1“.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>На опцијата --%1 ѝ недостасува вредност.</source>
        <translation>The option --%1 lacks its value.</translation>
    </message>
    <message>
        <source>Опцијата --%1 не прима вредност.</source>
        <translation>The option --%1 takes no value.</translation>
    </message>
    <message>
        <source>Опцијата --%1 е дадена двапати.</source>
        <translation>The option --%1 is given twice.</translation>
    </message>
    <message>
        <source>Недостасува наредба.</source>
        <translation>A command is missing.</translation>
    </message>
    <message>
        <source>Непозната наредба „%1“.</source>
        <translation>Unknown command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Опцијата --%1 не важи за наредбата %2.</source>
        <translation>The option --%1 does not belong to the command %2.</translation>
    </message>
    <message>
        <source>Брзината „%1“ (--baud) не е брзина на уредот; тоа се %2 бауди.</source>
        <translation>The speed &quot;%1&quot; (--baud) is no speed of the device; those are %2 baud.</translation>
    </message>
    <message>
        <source>Лозинка на операторот</source>
        <translation>Operator password</translation>
    </message>
    <message>
        <source>Назив (група %1)</source>
        <translation>Name (group %1)</translation>
    </message>
    <message>
        <source>Количина (група %1)</source>
        <translation>Quantity (group %1)</translation>
    </message>
    <message>
        <source>Цена (група %1)</source>
        <translation>Price (group %1)</translation>
    </message>
    <message>
        <source>Ред на сметката (група %1)</source>
        <translation>Receipt line (group %1)</translation>
    </message>
    <message>
        <source>Сметка</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>ДДВ стапка %1</source>
        <translation>VAT rate %1</translation>
    </message>
    <message>
        <source>ДДВ стапки</source>
        <translation>VAT rates</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Бајт %1
</source>
        <translation>Byte %1
</translation>
    </message>
    <message>
        <source>Во папката %1 немаше seq.ini: создаден е со 32, како што го создава прозорецот на fptool.</source>
        <translation>The folder %1 held no seq.ini: it was made with 32, as fptool&apos;s window makes it.</translation>
    </message>
    <message>
        <source>Статус: %1 (грешка %2)
</source>
        <translation>Status: %1 (error %2)
</translation>
    </message>
    <message>
        <source>Папката „%1“ (--work-dir) не постои.</source>
        <translation>The folder &quot;%1&quot; (--work-dir) does not exist.</translation>
    </message>
    <message>
        <source>Погрешен број аргументи за %1. Видете fptool-cli --help.</source>
        <translation>Wrong number of arguments for %1. See fptool-cli --help.</translation>
    </message>
    <message>
        <source>%1	%2	%3	(грешка %4)
</source>
        <translation>%1	%2	%3	(error %4)
</translation>
    </message>
    <message>
        <source>„%1“ не е време во облик ДД-ММ-ГГ ЧЧ:ММ:СС (на пример 31-12-25 23:59:00) или now.</source>
        <translation>&quot;%1&quot; is no time of the form DD-MM-YY HH:MM:SS (for example 31-12-25 23:59:00) nor now.</translation>
    </message>
    <message>
        <source>Стапките се пишуваат четири, одделени со запирка, а децималниот знак е точка: A,B,C,D (на пример 18.50,5.00,0.00,0.00).</source>
        <translation>The rates are written as four, separated by commas, with the point as the decimal sign: A,B,C,D (for example 18.50,5.00,0.00,0.00).</translation>
    </message>
    <message>
        <source>„%1“ не е датум во облик ГГГГ-ММ-ДД.</source>
        <translation>&quot;%1&quot; is no date of the form YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ не постои.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>„%1“ не е обична датотека; сметката се чита само од обична CSV датотека.</source>
        <translation>&quot;%1&quot; is not a regular file; the receipt is read only from a regular CSV file.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ е поголема од %2 KiB, а сметка од четири реда е многу помала. Проверете дали е тоа вистинската датотека.</source>
        <translation>The file &quot;%1&quot; is larger than %2 KiB, and a receipt of four lines is much smaller. Check that it is the right file.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ не може да се прочита: %2.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>%1, %2. Ништо не е испратено.</source>
        <translation>%1, %2. Nothing was sent.</translation>
    </message>
    <message>
        <source>ОД</source>
        <translation>FROM</translation>
    </message>
    <message>
        <source>ДО</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>Датотеката на --out мора да завршува на .xlsx.</source>
        <translation>The file of --out must end in .xlsx.</translation>
    </message>
    <message>
        <source>„%1“ (--out) е папка.</source>
        <translation>&quot;%1&quot; (--out) is a folder.</translation>
    </message>
    <message>
        <source>Одговорот за %1 носи „%2“ наместо број.</source>
        <translation>The reply for %1 carries &quot;%2&quot; instead of a number.</translation>
    </message>
    <message>
        <source> Видете fptool-cli --help.
</source>
        <translation> See fptool-cli --help.
</translation>
    </message>
    <message>
        <source>Наредбата ports прима --port само со --probe.</source>
        <translation>The command ports takes --port only with --probe.</translation>
    </message>
    <message>
        <source>Дајте ги портите по --probe или една со --port, не двете.</source>
        <translation>Give the ports after --probe or one with --port, not both.</translation>
    </message>
    <message>
        <source>Недостасува --port ИМЕ (на пример --port ttyUSB0 или --port socket://192.168.1.50:4001).</source>
        <translation>--port NAME is missing (for example --port ttyUSB0 or --port socket://192.168.1.50:4001).</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Уредот врати: %1
</source>
        <translation>The device returned: %1
</translation>
    </message>
    <message>
        <source>Употреба: fptool-cli [опции] НАРЕДБА [аргументи]

Една операција на фискалниот уред по повик. Портот се задава со --port ИМЕ
(име од листата на порти, име на виртуелен порт или патека до уредот) или со
мрежна адреса: socket://ДОМАЌИН:ПОРТ (бајтите на линијата непроменети преку TCP,
сервер за сериски уреди во raw режим или уред со мрежа) или rfc2217://ДОМАЌИН:ПОРТ
(Telnet со контрола на сериската порта: серверот ја поставува својата линија на
брзината и 8N1); ДОМАЌИН е име, IPv4-адреса или IPv6-адреса во загради
([::1]:4001). --port е потребен за секоја наредба освен ports и report. Брзината е 9600
бауди, освен ако --baud не каже друга.

Наредби:
  ports [--probe [ИМЕ...]]   ги наведува сериските и виртуелните порти; со --probe
                             секој порт (или само наведените, или само адресата на
                             --port) го прашува за статус, на избраната брзина, па
                             на другите, и кажува кој одговори и на која брзина;
                             мрежата не се пребарува
  status                     статус на уредот: шесте бајти по бит, со натпис, и
                             бројот на грешка на уредот со неговиот текст
  x-report                   контролен X извештај
  operators-report           извештај по оператори
  z-report                   дневен Z извештај
  transfer                   рачен трансфер (со кодот за трансфер на инсталацијата)
  clock [now|ДД-ММ-ГГ ЧЧ:ММ:СС]
                             го поставува часовникот на уредот (стандардно: сега)
  rates                      ги чита четирите ДДВ стапки
  rates A,B,C,D              ги запишува четирите ДДВ стапки и ја печати одлуката
  fm-report ОД ДО [--full]   извештај од фискалната меморија за период
                             (датуми ГГГГ-ММ-ДД; стандардно краток, --full целосен)
  service-sum ИЗНОС          службени пари: внес (позитивен) или извод (негативен)
  receipt ДАТОТЕКА [--storno] [--payment cash|invoice|card]
                             печати сметка со редовите од CSV датотека (UTF-8):
                             назив,група,цена,количина,кирилица
                             група A-D (A=18%, B=5%, C=0%, D=не е предмет на ДДВ),
                             кирилица yes/no (буква на групата на кирилица);
                             барем еден ред, најмногу еден по група; прв ред
                             „name,...“ е заглавие; децималниот знак е точка (55.50);
                             секое поле се проверува пред да се испрати првата рамка;
                             ако уредот одбие рамка, ништо по неа не се праќа
  close-receipt [--payment cash|invoice|card]
                             плаќање и затворање на отворена сметка
  export ОД ДО [--daily] [--out ДАТОТЕКА.xlsx]
                             извоз на податоците во табела (датуми ГГГГ-ММ-ДД,
                             ОД не по ДО): едно барање и еден ред за целиот период,
                             или со --daily по едно барање и ред за секој ден;
                             стандардно fptool-ДДММГГГГ-ДДММГГГГ.xlsx во тековната
                             папка, без да се пребрише постоечка датотека; --out
                             постоечка датотека ја заменува со целата нова табела;
                             без прочитани податоци нема табела (излезен код не е 0);
                             Ctrl-C го запира извозот и ги зачувува прочитаните денови
  report [--out ДАТОТЕКА]    извештај за уредот, за зачувување или праќање: програмата,
                             папките и поставките (за тајните само дали се поставени),
                             линијата и бројачот, уредот прашан само за статус и за
                             ДДВ стапките (ништо не менува и не печати) и последните
                             200 реда од дневникот; без --out на стандардниот излез,
                             со --out во датотека само за вас; --port не е потребен

Опции:
  --port ИМЕ                 портот на уредот, или неговата мрежна адреса
                             (socket://ДОМАЌИН:ПОРТ, rfc2217://ДОМАЌИН:ПОРТ)
  --baud БРЗИНА              брзината на линијата во бауди, како што е поставена на
                             уредот: 1200, 2400, 4800, 9600, 19200, 38400, 57600 или
                             115200 (стандардно 9600); другите поставки на линијата
                             ги одредува уредот (8 бита, без парност, 1 стоп-бит);
                             со rfc2217:// се поставува на серверот, а со socket://
                             брзината е поставката на самиот сервер и --baud не ја
                             менува
  --json                     еден JSON објект на стандардниот излез (клучеви на англиски):
                             command, port, frames, status, result, error, exitCode
  --trace                    дневникот на комуникацијата на стандардниот излез за
                             грешки: секоја операција, секоја рамка кон уредот и од
                             него со време, дешифрирана и во hex, и како заврши
                             (тајните се скриени; ехото на линијата се означува)
  --work-dir ПАПКА           папката на seq.ini; стандардно личната папка на fptool,
                             %1, истата
                             што ја користи fptool пуштен од менито, па двата делат
                             еден бројач; seq.ini што недостасува се создава со 32.
                             Личната папка се проверува: ако е врска или туѓа, не се
                             користи (код 3); ако другите можат да пишуваат во неа,
                             добива права 700
  -h, --help                 оваа помош
  --version                  верзијата на програмата

Излезни кодови:
  0  готово, уредот не пријавува грешка (предупредувањата, како малку хартија,
     се наведуваат)
  1  уредот ја одби наредбата или пријавува дефект (бит за одбивање или дефект,
     или број на грешка во статусот), или ги одби стапките; export: уредот
     немаше податоци за ниту еден побаран ден
  2  уредот не одговори или неговиот одговор е оштетен, или портата исчезна
     или мрежната врска се прекина за време на операцијата (ports --probe:
     ниту еден порт не одговори)
  3  портот не може да се отвори (зафатен, без дозвола, го нема) или мрежната
     врска не се воспостави (серверот не е пронајден, ја одби врската, не
     одговори за неколку секунди, не прифаќа RFC 2217), бројачот seq.ini не може
     да се прочита или запише, или личната папка не смее да се користи: ништо
     не стигна до уредот и не е потрошен ниту еден број
  4  погрешни аргументи (и погрешна мрежна адреса) или одбиен внес (и период на
     export со ОД по ДО): ништо не е испратено
  128+N  export запрен со сигналот N (130 за Ctrl-C)

Дневникот на секоја операција (истите редови како --trace, без тајните) се додава
во %2, една датотека
на ден, само ваша; деновите постари од 90 и вишокот над 50 MB се бришат.

Пораките одат на стандардниот излез за грешки, резултатите, помошта и верзијата
на стандардниот излез. Јазикот е како во fptool, од setup.ini во папката на --work-dir
(стандардно личната папка): Language:English англиски, Language:Shqip албански,
инаку македонски.
</source>
        <translation>Usage: fptool-cli [options] COMMAND [arguments]

One operation of the fiscal device per call. The port is given with --port NAME
(a name from the list of ports, the name of a virtual port, or the path of the device) or with
a network address: socket://HOST:PORT (the line&apos;s bytes unchanged over TCP,
a serial device server in raw mode or a device with a network port) or rfc2217://HOST:PORT
(Telnet with serial port control: the server sets its line to
the speed and 8N1); HOST is a name, an IPv4 address or an IPv6 address in brackets
([::1]:4001). --port is needed for every command but ports and report. The speed is 9600
baud unless --baud says another.

Commands:
  ports [--probe [NAME...]]  lists the serial and virtual ports; with --probe
                             asks each port (or only those named, or only the address of
                             --port) for its status, at the chosen speed, then
                             at the others, and says which answered and at which speed;
                             the network is not searched
  status                     the device&apos;s status: the six bytes bit by bit, captioned, and
                             the device&apos;s error number with its text
  x-report                   control X report
  operators-report           operators report
  z-report                   daily Z report
  transfer                   manual transfer (with the installation&apos;s transfer code)
  clock [now|DD-MM-YY HH:MM:SS]
                             sets the device&apos;s clock (default: now)
  rates                      reads the four VAT rates
  rates A,B,C,D              writes the four VAT rates and prints the verdict
  fm-report FROM TO [--full] fiscal memory report for a period
                             (dates YYYY-MM-DD; short by default, --full the full one)
  service-sum AMOUNT         service sum: money in (positive) or out (negative)
  receipt FILE [--storno] [--payment cash|invoice|card]
                             prints a receipt with the lines of a CSV file (UTF-8):
                             name,group,price,quantity,cyrillic
                             group A-D (A=18%, B=5%, C=0%, D=not subject to VAT),
                             cyrillic yes/no (the group&apos;s letter in Cyrillic);
                             at least one line, at most one per group; a first line
                             &quot;name,...&quot; is a header; the decimal sign is the point (55.50);
                             every field is checked before the first frame is sent;
                             when the device refuses a frame, nothing after it is sent
  close-receipt [--payment cash|invoice|card]
                             payment and closing of an open receipt
  export FROM TO [--daily] [--out FILE.xlsx]
                             export of the figures into a spreadsheet (dates YYYY-MM-DD,
                             FROM not after TO): one request and one row for the whole period,
                             or with --daily one request and row for each day;
                             by default fptool-DDMMYYYY-DDMMYYYY.xlsx in the current
                             folder, without overwriting an existing file; --out
                             replaces an existing file with the whole new workbook;
                             without figures read there is no workbook (exit code not 0);
                             Ctrl-C stops the export and saves the days read
  report [--out FILE]        a report on the device, to keep or send: the program,
                             its folders and settings (of the secrets only whether
                             they are set), the line and the counter, the device
                             asked for its status and VAT rates only (nothing
                             changed or printed) and the last 200 journal lines;
                             without --out on standard output, with --out in a
                             file that only you may read; --port is not needed

Options:
  --port NAME                the device&apos;s port, or its network address
                             (socket://HOST:PORT, rfc2217://HOST:PORT)
  --baud SPEED               the line&apos;s speed in baud, as set on
                             the device: 1200, 2400, 4800, 9600, 19200, 38400, 57600 or
                             115200 (default 9600); the line&apos;s other settings
                             are the device&apos;s (8 bits, no parity, 1 stop bit);
                             with rfc2217:// it is set on the server, with socket://
                             the speed is the server&apos;s own setting and --baud does not
                             change it
  --json                     one JSON object on standard output (keys in English):
                             command, port, frames, status, result, error, exitCode
  --trace                    the journal of the line on standard
                             error: every operation, every frame to the device and from
                             it with its time, decoded and in hex, and how it ended
                             (secrets hidden; the line&apos;s echo marked)
  --work-dir FOLDER          the folder of seq.ini; by default fptool&apos;s own folder,
                             %1, the same
                             that fptool started from the menu uses, so both share
                             one counter; a missing seq.ini is made with 32.
                             The own folder is checked: a link or another user&apos;s is not
                             used (code 3); when others may write to it,
                             it gets the permissions 700
  -h, --help                 this help
  --version                  the program&apos;s version

Exit codes:
  0  done, the device reports no error (warnings, such as paper low,
     are listed)
  1  the device refused the command or reports a fault (a refusal or fault bit,
     or an error number in the status), or refused the rates; export: the device
     had figures for none of the days asked
  2  the device did not answer or its reply was damaged, or the port went away
     or the network connection broke during the operation (ports --probe:
     no port answered)
  3  the port cannot be opened (busy, no access, not there) or the network
     connection was not made (server not found, connection refused, no answer
     within a few seconds, no RFC 2217), the counter seq.ini cannot
     be read or written, or the own folder may not be used: nothing
     reached the device and no number was used
  4  wrong arguments (a wrong network address too) or input refused (and an export
     period with FROM after TO): nothing was sent
  128+N  export stopped by the signal N (130 for Ctrl-C)

The journal of every operation (the same lines as --trace, without the secrets) is
added to %2, one file
a day, yours alone; days older than 90 and whatever passes 50 MB are removed.

Messages go to standard error; results, the help and the version
to standard output. The language is fptool&apos;s, from setup.ini in the folder of --work-dir
(by default the own folder): Language:English English, Language:Shqip Albanian,
else Macedonian.
</translation>
    </message>
    <message>
        <source>Уредот го испечати контролниот X извештај.</source>
        <translation>The device printed the X report.</translation>
    </message>
    <message>
        <source>Уредот го испечати извештајот по оператори.</source>
        <translation>The device printed the operators report.</translation>
    </message>
    <message>
        <source>Уредот го испечати дневниот Z извештај; фискалниот ден е затворен.</source>
        <translation>The device printed the daily Z report; the fiscal day is closed.</translation>
    </message>
    <message>
        <source>Уредот го започна рачниот трансфер.</source>
        <translation>The device started the manual transfer.</translation>
    </message>
    <message>
        <source>Часовникот на уредот е поставен на %1.</source>
        <translation>The device&apos;s clock is set to %1.</translation>
    </message>
    <message>
        <source>Уредот го испечати целосниот извештај од фискалната меморија за %1.</source>
        <translation>The device printed the full fiscal-memory report for %1.</translation>
    </message>
    <message>
        <source>Уредот го испечати краткиот извештај од фискалната меморија за %1.</source>
        <translation>The device printed the short fiscal-memory report for %1.</translation>
    </message>
    <message>
        <source>Уредот ја испечати службената сума %1.</source>
        <translation>The device printed the service sum %1.</translation>
    </message>
    <message>
        <source>Уредот ја испечати сторно сметката.</source>
        <translation>The device printed the storno receipt.</translation>
    </message>
    <message>
        <source>Уредот ја испечати сметката.</source>
        <translation>The device printed the receipt.</translation>
    </message>
    <message>
        <source>Уредот ја затвори сметката.</source>
        <translation>The device closed the receipt.</translation>
    </message>
</context>
<context>
    <name>DeviceFailureText</name>
    <message>
        <source>отворање сметка</source>
        <translation>opening the receipt</translation>
    </message>
    <message>
        <source>ставка на сметка</source>
        <translation>receipt line</translation>
    </message>
    <message>
        <source>плаќање</source>
        <translation>payment</translation>
    </message>
    <message>
        <source>затворање сметка</source>
        <translation>closing the receipt</translation>
    </message>
    <message>
        <source>датум и час</source>
        <translation>date and time</translation>
    </message>
    <message>
        <source>извештај</source>
        <translation>report</translation>
    </message>
    <message>
        <source>службени пари</source>
        <translation>service sum</translation>
    </message>
    <message>
        <source>статус</source>
        <translation>status</translation>
    </message>
    <message>
        <source>извештај од ФМ</source>
        <translation>fiscal memory report</translation>
    </message>
    <message>
        <source>запис на ДДВ стапки</source>
        <translation>writing the VAT rates</translation>
    </message>
    <message>
        <source>читање на ДДВ стапки</source>
        <translation>reading the VAT rates</translation>
    </message>
    <message>
        <source>извештај по оператори</source>
        <translation>operators report</translation>
    </message>
    <message>
        <source>податоци за табела</source>
        <translation>figures for the spreadsheet</translation>
    </message>
    <message>
        <source>рачен трансфер</source>
        <translation>manual transfer</translation>
    </message>
    <message>
        <source>наредба</source>
        <translation>command</translation>
    </message>
    <message>
        <source>дневен Z извештај</source>
        <translation>daily Z report</translation>
    </message>
    <message>
        <source>„%1“ (наредба %2)</source>
        <translation>&quot;%1&quot; (command %2)</translation>
    </message>
    <message>
        <source>го затворил фискалниот ден и го отпечатил Z извештајот</source>
        <translation>closed the fiscal day and printed the Z report</translation>
    </message>
    <message>
        <source>го започнал рачниот трансфер</source>
        <translation>started the manual transfer</translation>
    </message>
    <message>
        <source>ја внел службената сума</source>
        <translation>entered the service sum</translation>
    </message>
    <message>
        <source>ги поставил датумот и часот</source>
        <translation>set the date and time</translation>
    </message>
    <message>
        <source>ги запишал стапките на ДДВ</source>
        <translation>written the VAT rates</translation>
    </message>
    <message>
        <source>ја отворил сметката</source>
        <translation>opened the receipt</translation>
    </message>
    <message>
        <source>ја внел ставката во сметката</source>
        <translation>entered the line into the receipt</translation>
    </message>
    <message>
        <source>го внел плаќањето</source>
        <translation>entered the payment</translation>
    </message>
    <message>
        <source>ја затворил и отпечатил сметката</source>
        <translation>closed and printed the receipt</translation>
    </message>
    <message>
        <source>ја променил сметката</source>
        <translation>changed the receipt</translation>
    </message>
    <message>
        <source>Уредот можеби ја извршил наредбата: можеби %1. Пред да ја повторите, погледнете го статусот на уредот и што отпечатил.</source>
        <translation>The device may have carried out the command: it may have %1. Before repeating it, look at the device&apos;s status and at what it printed.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>What could not be done, and the system&apos;s reason: &quot;Портата ttyS0 (/dev/ttyS0) не може да се отвори: нема дозвола.&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>What could not be done, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>(вообичаено е %1)</source>
        <translation>(the usual is %1)</translation>
    </message>
    <message>
        <source>Линијата е на %1 бауди: проверете дали и уредот е поставен на %1 бауди%2 или изберете ја неговата брзина.</source>
        <translation>The line runs at %1 baud: check that the device is set to %1 baud too%2, or choose its speed.</translation>
    </message>
    <message>
        <source>Не е избран порт. Изберете порт со „Избери порт“.</source>
        <translation>No port is chosen. Choose a port with &quot;COM Port&quot;.</translation>
    </message>
    <message>
        <source>Немате дозвола да го отворите %1. Додадете го корисникот во групата „%2“ (sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.</source>
        <translation>You may not open %1. Add the user to the group &quot;%2&quot; (sudo usermod -aG %2 $USER), then log out and log in again.</translation>
    </message>
    <message>
        <source>Портата %1 ја користи друга програма. Затворете ја таа програма, па обидете се повторно.</source>
        <translation>Another program uses the port %1. Close that program, then try again.</translation>
    </message>
    <message>
        <source>Портата %1 (%2) не може да се отвори</source>
        <translation>The port %1 (%2) cannot be opened</translation>
    </message>
    <message>
        <source>Проверете го уредот и кабелот или изберете друга порта.</source>
        <translation>Check the device and the cable, or choose another port.</translation>
    </message>
    <message>
        <source>Ништо не е испратено до уредот.</source>
        <translation>Nothing was sent to the device.</translation>
    </message>
    <message>
        <source>Проверете ја датотеката и правата на папката.</source>
        <translation>Check the file and the folder&apos;s permissions.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 е отворен во друга програма. Затворете го таму, па обидете се повторно.</source>
        <translation>The frame counter %1 is open in another program. Close it there, then try again.</translation>
    </message>
    <message>
        <source>Во бројачот на рамки %1 не стои број. Запишете број во неговиот прв ред (на пример 32).</source>
        <translation>The frame counter %1 holds no number. Write a number in its first line (for example 32).</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 го нема. Создајте ја датотеката со бројот 32 во првиот ред и проверете дали во папката може да се запишува.</source>
        <translation>The frame counter %1 is missing. Make the file with the number 32 in its first line and check that the folder can be written to.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не е обична датотека. Ставете таму датотека со бројот 32 во првиот ред.</source>
        <translation>The frame counter %1 is not a regular file. Put a file with the number 32 in its first line there.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се отвори</source>
        <translation>The frame counter %1 cannot be opened</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 го држи заклучен друга програма и не го пушта. Почекајте таа да заврши, па обидете се повторно.</source>
        <translation>Another program holds the frame counter %1 locked and does not let it go. Wait for it to finish, then try again.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се заклучи</source>
        <translation>The frame counter %1 cannot be locked</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се прочита</source>
        <translation>The frame counter %1 cannot be read</translation>
    </message>
    <message>
        <source>Бројачот на рамки не може да се запише: во папката %1 не може да се создаде датотека</source>
        <translation>The frame counter cannot be written: no file can be made in the folder %1</translation>
    </message>
    <message>
        <source>Проверете ги правата на папката и местото на дискот.</source>
        <translation>Check the folder&apos;s permissions and the space on the disk.</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се запише</source>
        <translation>The frame counter %1 cannot be written</translation>
    </message>
    <message>
        <source>бајтот %1 (хекс.) стои таму каде што треба да почне одговорот</source>
        <translation>the byte %1 (hex) stands where the reply should begin</translation>
    </message>
    <message>
        <source>одговорот не почнува со бајтот 01</source>
        <translation>the reply does not begin with the byte 01</translation>
    </message>
    <message>
        <source>бајтот за должина %1 (хекс.) е премал за одговор</source>
        <translation>the length byte %1 (hex) is too small for a reply</translation>
    </message>
    <message>
        <source>бајтот за должина е премал за одговор</source>
        <translation>the length byte is too small for a reply</translation>
    </message>
    <message>
        <source>по податоците нема раздвојувач 04 (бајт %1 од одговорот)</source>
        <translation>no separator 04 after the data (byte %1 of the reply)</translation>
    </message>
    <message>
        <source>по статусните бајти нема 05 (бајт %1 од одговорот)</source>
        <translation>no 05 after the status bytes (byte %1 of the reply)</translation>
    </message>
    <message>
        <source>нема завршен бајт 03 (бајт %1 од одговорот)</source>
        <translation>no end byte 03 (byte %1 of the reply)</translation>
    </message>
    <message>
        <source>контролниот збир не одговара</source>
        <translation>the checksum does not match</translation>
    </message>
    <message>
        <source>одговорот прекина по %1 бајти</source>
        <translation>the reply broke off after %1 bytes</translation>
    </message>
    <message>
        <source>Нема таква порта %1. Приклучете го уредот или изберете друга порта.</source>
        <translation>There is no such port %1. Plug the device in or choose another port.</translation>
    </message>
    <message>
        <source>Нема таква порта %1 (%2). Приклучете го уредот или изберете друга порта; виртуелна порта постои само додека работи програмата што ја објавува.</source>
        <translation>There is no such port %1 (%2). Plug the device in or choose another port; a virtual port exists only while the program that publishes it runs.</translation>
    </message>
    <message>
        <source>Портата %1 повеќе ја нема: уредот е откачен или исклучен за време на %2.</source>
        <translation>The port %1 is gone: the device was unplugged or switched off during %2.</translation>
    </message>
    <message>
        <source>Проверете го кабелот и дали уредот е вклучен.</source>
        <translation>Check the cable and that the device is switched on.</translation>
    </message>
    <message>
        <source>Линиите DTR и RTS на портата %1 не можат да се подигнат</source>
        <translation>The lines DTR and RTS of the port %1 cannot be raised</translation>
    </message>
    <message>
        <source>Проверете дали тоа е вистинската сериска порта и адаптерот.</source>
        <translation>Check that it is the right serial port, and the adapter.</translation>
    </message>
    <message>
        <source>Наредбата %1 не може да се испрати на портата %2</source>
        <translation>The command %1 cannot be sent on the port %2</translation>
    </message>
    <message>
        <source>Проверете го кабелот.</source>
        <translation>Check the cable.</translation>
    </message>
    <message>
        <source>Портата %1 откажа додека се чекаше одговорот на %2</source>
        <translation>The port %1 failed while the answer to %2 was awaited</translation>
    </message>
    <message>
        <source>Проверете го кабелот и уредот.</source>
        <translation>Check the cable and the device.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 не одговори на %2 за %3 милисекунди: стигна само ехото на линијата (испратената рамка, вратена назад).</source>
        <translation>The device on the port %1 did not answer %2 within %3 milliseconds: only the line&apos;s echo came (the frame sent, returned).</translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан зад адаптерот.</source>
        <translation>Check that the device is switched on and connected behind the adapter.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 работеше на %2 подолго од %3 секунди без да одговори.</source>
        <translation>The device on the port %1 worked on %2 for longer than %3 seconds without answering.</translation>
    </message>
    <message>
        <source>Проверете го уредот (хартија, грешка на печатачот).</source>
        <translation>Check the device (paper, a printer error).</translation>
    </message>
    <message>
        <source>Уредот на портата %1 не одговори на %2 за %3 милисекунди.</source>
        <translation>The device on the port %1 did not answer %2 within %3 milliseconds.</translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан на оваа порта.</source>
        <translation>Check that the device is switched on and connected to this port.</translation>
    </message>
    <message>
        <source>Одговорот на уредот на портата %1 на %2 е оштетен и не е искористен (%3).</source>
        <translation>The reply of the device on the port %1 to %2 is damaged and was not used (%3).</translation>
    </message>
    <message>
        <source>Обидете се повторно; ако се повторува, проверете го кабелот.</source>
        <translation>Try again; if it happens again, check the cable.</translation>
    </message>
    <message>
        <source>Ако се повторува, проверете го кабелот.</source>
        <translation>If it happens again, check the cable.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 ја одби %2 како оштетена, и двата пати кога беше повторена. Проверете го кабелот.</source>
        <translation>The device on the port %1 refused %2 as damaged, both times it was repeated too. Check the cable.</translation>
    </message>
    <message>
        <source>Уредот на портата %1 ја зеде %2 за повторување на претходната наредба и не ја изврши (бројачот во seq.ini е вратен наназад). Обидете се повторно: следната операција добива нов број.</source>
        <translation>The device on the port %1 took %2 for a repeat of the previous command and did not carry it out (the counter in seq.ini was set back). Try again: the next operation gets a new number.</translation>
    </message>
    <message>
        <source>во seq.ini не стои број</source>
        <translation>seq.ini holds no number</translation>
    </message>
    <message>
        <source>seq.ini не може да се користи</source>
        <translation>seq.ini cannot be used</translation>
    </message>
    <message>
        <source>не е избрана порта</source>
        <translation>no port chosen</translation>
    </message>
    <message>
        <source>нема дозвола за портата</source>
        <translation>no access to the port</translation>
    </message>
    <message>
        <source>портата ја користи друга програма</source>
        <translation>the port is in use</translation>
    </message>
    <message>
        <source>портата не може да се отвори</source>
        <translation>the port does not open</translation>
    </message>
    <message>
        <source>нема таква порта</source>
        <translation>no such port</translation>
    </message>
    <message>
        <source>портата повеќе ја нема</source>
        <translation>the port is gone</translation>
    </message>
    <message>
        <source>линиите на портата не можат да се подигнат</source>
        <translation>the port&apos;s lines cannot be raised</translation>
    </message>
    <message>
        <source>наредбата не може да се испрати</source>
        <translation>the frame could not be sent</translation>
    </message>
    <message>
        <source>портата откажа</source>
        <translation>the port failed</translation>
    </message>
    <message>
        <source>уредот работеше предолго без одговор</source>
        <translation>the device kept busy too long</translation>
    </message>
    <message>
        <source>нема одговор, само ехо</source>
        <translation>no answer, only the echo</translation>
    </message>
    <message>
        <source>нема одговор</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>оштетен одговор</source>
        <translation>damaged reply</translation>
    </message>
    <message>
        <source>уредот ја одби рамката како оштетена</source>
        <translation>the device refused the frame as damaged</translation>
    </message>
    <message>
        <source>земена за повторување, не е извршена</source>
        <translation>taken for a repeat, not carried out</translation>
    </message>
    <message>
        <source>%1; уредот можеби ја извршил наредбата</source>
        <extracomment>A short reason, and that a frame which changes the device may have been carried out all the same.</extracomment>
        <translation>%1; the device may have carried it out</translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 е симболичка врска што не се следи: туѓа е, или е во папка во која можат да пишуваат и други корисници. Избришете ја врската или работете во своја папка во која пишувате само вие (fptool --user-folder, fptool-cli --work-dir).</source>
        <translation>The frame counter %1 is a symbolic link that is not followed: it is another user&apos;s, or it is in a folder other users may write to. Delete the link or work in a folder of your own that only you write to (fptool --user-folder, fptool-cli --work-dir).</translation>
    </message>
</context>
<context>
    <name>DeviceReportWords</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>не</source>
        <translation>no</translation>
    </message>
    <message>
        <source>(не се најде)</source>
        <translation>(not found)</translation>
    </message>
    <message>
        <source>%1 (бајт %2, бит %3) [%4]</source>
        <translation>%1 (byte %2, bit %3) [%4]</translation>
    </message>
    <message>
        <source>Уредот сега</source>
        <translation>The device now</translation>
    </message>
    <message>
        <source>Не може да се достигне</source>
        <translation>Cannot be reached</translation>
    </message>
    <message>
        <source>Проверете: дали уредот е вклучен, кабелот до него, портот и брзината (со „Барај уред“ во изборот на порт или fptool-cli ports --probe).</source>
        <translation>Check that the device is on, its cable, the port and the speed (with “Find the device” in the port choice or fptool-cli ports --probe).</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Одбивања и грешки</source>
        <translation>Refusals and faults</translation>
    </message>
    <message>
        <source>нема</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Предупредувања</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Отворена фискална сметка</source>
        <translation>Fiscal receipt open</translation>
    </message>
    <message>
        <source>Отворена нефискална сметка</source>
        <translation>Non-fiscal receipt open</translation>
    </message>
    <message>
        <source>Фискализиран (пуштен во експлоатација)</source>
        <translation>Fiscalized (in service)</translation>
    </message>
    <message>
        <source>Зададени даночни стапки</source>
        <translation>Tax rates set</translation>
    </message>
    <message>
        <source>ДДВ стапки</source>
        <translation>VAT rates</translation>
    </message>
    <message>
        <source>не се прочитани: %1</source>
        <translation>not read: %1</translation>
    </message>
    <message>
        <source>seq.ini го нема (главниот прозорец го прави)</source>
        <translation>seq.ini is missing (the main window makes it)</translation>
    </message>
    <message>
        <source>seq.ini не може да се прочита или не носи број</source>
        <translation>seq.ini cannot be read or holds no number</translation>
    </message>
    <message>
        <source>Извештајот за уредот е зачуван во „%1“.</source>
        <translation>The device report is saved in “%1”.</translation>
    </message>
    <message>
        <source>Извештајот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.</source>
        <translation>The report cannot be saved in “%1”: %2. Choose another folder or another name.</translation>
    </message>
    <message>
        <source>Извештај за уредот [deviceReport]</source>
        <translation>Device report [deviceReport]</translation>
    </message>
    <message>
        <source>Направен</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Програмата</source>
        <translation>The program</translation>
    </message>
    <message>
        <source>Верзија</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Изградена</source>
        <translation>Built</translation>
    </message>
    <message>
        <source>Систем</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>Јазик</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Каде работи</source>
        <translation>Where it works</translation>
    </message>
    <message>
        <source>Работна папка</source>
        <translation>Working folder</translation>
    </message>
    <message>
        <source>Папка на корисникот</source>
        <translation>The user&apos;s folder</translation>
    </message>
    <message>
        <source>Најава (setup.ini L:)</source>
        <translation>Login (setup.ini L:)</translation>
    </message>
    <message>
        <source>вклучена</source>
        <translation>on</translation>
    </message>
    <message>
        <source>исклучена</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Јазик (setup.ini Language:)</source>
        <translation>Language (setup.ini Language:)</translation>
    </message>
    <message>
        <source>Поставки на инсталацијата</source>
        <translation>Installation settings</translation>
    </message>
    <message>
        <source>Поставките не може да се користат</source>
        <translation>The settings cannot be used</translation>
    </message>
    <message>
        <source>Најкусо време за одговор</source>
        <translation>Least answer time</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Лозинка за најава</source>
        <translation>Login password</translation>
    </message>
    <message>
        <source>поставена</source>
        <translation>set</translation>
    </message>
    <message>
        <source>не е поставена</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>Лозинка на операторот</source>
        <translation>Operator&apos;s password</translation>
    </message>
    <message>
        <source>не е поставена (се зема основната)</source>
        <translation>not set (the default is used)</translation>
    </message>
    <message>
        <source>Код за трансфер</source>
        <translation>Transfer code</translation>
    </message>
    <message>
        <source>поставен</source>
        <translation>set</translation>
    </message>
    <message>
        <source>не е поставен (се зема основниот)</source>
        <translation>not set (the default is used)</translation>
    </message>
    <message>
        <source>Дневник</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Линијата</source>
        <translation>The line</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>(не е избран)</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>Брзина</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Бројач</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Следен број</source>
        <translation>Next number</translation>
    </message>
    <message numerus="yes">
        <source>Дневник: последните %n реда</source>
        <translation>
            <numerusform>Journal: the last %n line</numerusform>
            <numerusform>Journal: the last %n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>„%1“ (%3) е по „%2“ (%4). Поставете „%1“ на %4 или порано, или „%2“ на %3 или подоцна.</source>
        <translation>&quot;%1&quot; (%3) is after &quot;%2&quot; (%4). Set &quot;%1&quot; to %4 or earlier, or &quot;%2&quot; to %3 or later.</translation>
    </message>
    <message>
        <source>Се читаат податоците за периодот %1</source>
        <translation>Reading the figures for the period %1</translation>
    </message>
    <message>
        <source>Се читаат податоците за %1 (%2 од %3)</source>
        <translation>Reading the figures for %1 (%2 of %3)</translation>
    </message>
    <message>
        <source>Извозот е откажан пред да се прочита периодот.</source>
        <translation>The export was cancelled before the period was read.</translation>
    </message>
    <message numerus="yes">
        <source>Извозот е откажан по %1 од %n дена.</source>
        <extracomment>%1 days read of the period&apos;s %n.</extracomment>
        <translation>
            <numerusform>The export was cancelled after %1 of %n day.</numerusform>
            <numerusform>The export was cancelled after %1 of %n days.</numerusform>
        </translation>
    </message>
    <message>
        <source>и уште %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Не се прочитани никакви податоци, па работна книга не е зачувана.</source>
        <translation>No figures were read, so no workbook was saved.</translation>
    </message>
    <message>
        <source>периодот %1</source>
        <extracomment>The period a request read as a whole: &quot;периодот 01.02.2016 – 03.02.2016&quot;.</extracomment>
        <translation>the period %1</translation>
    </message>
    <message>
        <source>Работната книга ги содржи деновите %1.</source>
        <translation>The workbook holds the days %1.</translation>
    </message>
    <message>
        <source>Не се прочитани никакви податоци, па работна книга не е зачувана: уредот нема податоци за %1.</source>
        <translation>No figures were read, so no workbook was saved: the device has no figures for %1.</translation>
    </message>
    <message>
        <source>Периодот %1 не беше прочитан.</source>
        <translation>The period %1 was not read.</translation>
    </message>
    <message numerus="yes">
        <source>%1 од %n дена не беа прочитани: %2.</source>
        <extracomment>%1 days of the period&apos;s %n were not read; %2 names them.</extracomment>
        <translation>
            <numerusform>%1 of %n day was not read: %2.</numerusform>
            <numerusform>%1 of %n days were not read: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа побарани.</source>
        <translation>The export stopped, since the device cannot be reached; the other days were not asked for.</translation>
    </message>
    <message>
        <source>Прва грешка (%1): %2</source>
        <extracomment>The first failed day (or the period), and what went wrong with it.</extracomment>
        <translation>First error (%1): %2</translation>
    </message>
    <message>
        <source>Одговорот за %1 носи „%2“ наместо број; извозот запре таму.</source>
        <translation>The reply for %1 carries &quot;%2&quot; instead of a number; the export stopped there.</translation>
    </message>
    <message>
        <source>Запишан е %1 ред, за периодот %2.</source>
        <translation>%1 row was written, for the period %2.</translation>
    </message>
    <message numerus="yes">
        <source>Запишани редови: %1 од %n дена.</source>
        <extracomment>%1 rows written for the %n days asked.</extracomment>
        <translation>
            <numerusform>Rows written: %1 of %n day.</numerusform>
            <numerusform>Rows written: %1 of %n days.</numerusform>
        </translation>
    </message>
    <message>
        <source>Без податоци: %1.</source>
        <translation>Without figures: %1.</translation>
    </message>
    <message>
        <source>Работната книга е зачувана во „%1“, но нема програма што може да ја отвори. Отворете ја со програма за табели (на пример LibreOffice Calc).</source>
        <translation>The workbook was saved to &quot;%1&quot;, but no program can open it. Open it with a spreadsheet program (for example LibreOffice Calc).</translation>
    </message>
    <message>
        <source>Фискални податоци</source>
        <translation>Fiscal figures</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Извоз во табела</source>
        <translation>Export to a spreadsheet</translation>
    </message>
    <message>
        <source>Од датум</source>
        <translation>From</translation>
    </message>
    <message>
        <source>До датум</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>InputText</name>
    <message>
        <source>Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. Отстранете го или заменете го.</source>
        <translation>The character &quot;%1&quot; (U+%2) in &quot;%3&quot; cannot be sent to the device. Remove it or replace it.</translation>
    </message>
    <message>
        <source>Контролниот знак U+%1 во „%2“ не може да се испрати до уредот. Избришете го.</source>
        <translation>The control character U+%1 in &quot;%2&quot; cannot be sent to the device. Delete it.</translation>
    </message>
    <message>
        <source>Во „%1“ стои запирка, а децималниот знак е точка. Напишете го бројот со точка, на пример 18.50.</source>
        <translation>&quot;%1&quot; holds a comma, and the decimal sign is the point. Write the number with a point, for example 18.50.</translation>
    </message>
    <message>
        <source>„%1“ не е број што уредот го чита во „%2“. Напишете го со цифри и најмногу една децимална точка, со знак + или - напред ако треба, на пример 10.50 или -10.50. Ништо не е испратено.</source>
        <translation>&quot;%1&quot; is no number the device reads in &quot;%2&quot;. Write it with digits and at most one decimal point, with a + or - sign in front if needed, for example 10.50 or -10.50. Nothing was sent.</translation>
    </message>
    <message>
        <source>„%1“ не е број што уредот го чита во „%2“. Напишете го само со цифри и најмногу една децимална точка, на пример 55.50 или 2. Ништо не е испратено.</source>
        <translation>&quot;%1&quot; is no number the device reads in &quot;%2&quot;. Write it with digits only and at most one decimal point, for example 55.50 or 2. Nothing was sent.</translation>
    </message>
    <message>
        <source>Во „%1“ почетниот датум е по крајниот. Поставете го почетниот датум на крајниот или порано. Ништо не е испратено.</source>
        <translation>In &quot;%1&quot; the start date is after the end date. Set the start date to the end date or earlier. Nothing was sent.</translation>
    </message>
    <message>
        <source>„%1“ нема ниту една ставка: внесете име на артикал или услуга барем во еден ред.</source>
        <translation>&quot;%1&quot; has no line: type the name of an item or a service in at least one line.</translation>
    </message>
    <message>
        <source>„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. Скратете го текстот.</source>
        <translation>&quot;%1&quot; gives %2 bytes for the device, and one request takes at most %3. Shorten the text.</translation>
    </message>
</context>
<context>
    <name>InstallationSettings</name>
    <message>
        <source>Датотеката со поставки %1 можеа да ја читаат и други корисници: нејзините права се поставени на 600 (само за вас).</source>
        <translation>Other users could read the settings file %1: its permissions were set to 600 (for you only).</translation>
    </message>
    <message>
        <source>Поставките не се запишани во %1: %2. Старите поставки остануваат какви што беа. Ослободете место на дискот или поправете ги правата на папката, па обидете се повторно.</source>
        <translation>The settings were not written to %1: %2. The old settings stay as they were. Free some space on the disk or mend the folder&apos;s permissions, then try again.</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 можат да ја читаат и други корисници, а нејзините права не можат да се постават на 600. Поправете ја со „%3“. %2</source>
        <translation>Other users may read the settings file %1, and its permissions cannot be set to 600. Mend it with &quot;%3&quot;. %2</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Дневник на комуникацијата</source>
        <translation>Journal of the line</translation>
    </message>
    <message>
        <source>Зачувај…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Зачувај го дневникот како текстуална датотека (само за вас)</source>
        <translation>Save the journal as a text file (for you only)</translation>
    </message>
    <message>
        <source>Затвори</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Зачувај го дневникот</source>
        <translation>Save the journal</translation>
    </message>
    <message>
        <source>Извештај за уредот</source>
        <translation>Device report</translation>
    </message>
    <message>
        <source>Прашај го уредот за статус и стапки и покажи извештај за зачувување или праќање</source>
        <translation>Ask the device for its status and rates and show a report to save or send</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>грешка %1</source>
        <extracomment>The device&apos;s error number and its message: &quot;грешка 66 - Грешна фискална лозинка!&quot;</extracomment>
        <translation>error %1</translation>
    </message>
    <message numerus="yes">
        <source>%n реда</source>
        <extracomment>The rows an export wrote into the workbook.</extracomment>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>А</source>
        <extracomment>The VAT groups&apos; letters, as the device and its printouts name them.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>B</translation>
    </message>
    <message>
        <source>В</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Г</source>
        <translation>D</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A VAT group and its rate: &quot;А 18.00&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>SEQ %1 CMD %2 „%3“ статус %4</source>
        <translation>SEQ %1 CMD %2 &quot;%3&quot; status %4</translation>
    </message>
    <message>
        <source>извршено</source>
        <translation>done</translation>
    </message>
    <message>
        <source>одбиено – уредот не ги прифати стапките</source>
        <translation>refused – the device did not accept the rates</translation>
    </message>
    <message>
        <source>стапките се прифатени</source>
        <translation>the rates were accepted</translation>
    </message>
    <message>
        <source>уредот не кажа дали ги прифати стапките</source>
        <translation>the device did not say whether it took the rates</translation>
    </message>
    <message>
        <source>одбиено – %1</source>
        <extracomment>The operation was refused by the device, and why (the captions of the refusing bits).</extracomment>
        <translation>refused – %1</translation>
    </message>
    <message>
        <source>неуспешно – %1</source>
        <extracomment>The operation failed, and a short reason (&quot;нема одговор&quot;).</extracomment>
        <translation>failed – %1</translation>
    </message>
    <message>
        <source>ништо не е испратено – внесот е одбиен</source>
        <translation>nothing sent – the input was refused</translation>
    </message>
    <message>
        <source>откажано</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How an operation ended, and what its replies carried: &quot;✓ Дневен Z: извршено – Малку хартија (клиентска)&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1: се чека уредот…</source>
        <extracomment>The outcome line while an operation waits: &quot;Контролен X: се чека уредот…&quot;.</extracomment>
        <translation>%1: waiting for the device…</translation>
    </message>
    <message>
        <source>%1: уредот печати…</source>
        <translation>%1: the device is printing…</translation>
    </message>
    <message>
        <source>повторно: </source>
        <translation>again: </translation>
    </message>
    <message>
        <source>&lt;- ехо на рамката од линијата, прескокнато</source>
        <translation>&lt;- the line&apos;s echo of the frame, skipped</translation>
    </message>
    <message>
        <source>&lt;- NAK: уредот ја одби рамката како оштетена</source>
        <translation>&lt;- NAK: the device refused the frame as damaged</translation>
    </message>
    <message>
        <source>(по одговорот, не е прочитан)</source>
        <translation>(after the answer, not read)</translation>
    </message>
    <message>
        <source>&lt;- задоцнет одговор, прескокнат: </source>
        <translation>&lt;- late reply, skipped: </translation>
    </message>
    <message>
        <source>&lt;- одговор на друга наредба: </source>
        <translation>&lt;- reply to another command: </translation>
    </message>
    <message>
        <source>&lt;- оштетено (%1): %2</source>
        <translation>&lt;- damaged (%1): %2</translation>
    </message>
    <message>
        <source>&lt;- неполн одговор: %1</source>
        <translation>&lt;- incomplete reply: %1</translation>
    </message>
    <message>
        <source>(без порт)</source>
        <translation>(no port)</translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции.</source>
        <translation>
            <numerusform>The journal keeps the last %1 lines: the oldest operation was dropped.</numerusform>
            <numerusform>The journal keeps the last %1 lines: the oldest %n operations were dropped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции и %2 реда од почетокот на најдолгата.</source>
        <translation>
            <numerusform>The journal keeps the last %1 lines: the oldest operation was dropped, and %2 lines from the start of the longest.</numerusform>
            <numerusform>The journal keeps the last %1 lines: the oldest %n operations were dropped, and %2 lines from the start of the longest.</numerusform>
        </translation>
    </message>
    <message>
        <source>Дневникот „%1“ (--journal) е симболична врска, а дневникот не се пишува преку врска. Наведете ја самата датотека или име на нова датотека.</source>
        <translation>The journal &quot;%1&quot; (--journal) is a symbolic link, and the journal is not written through a link. Name the file itself or a new file.</translation>
    </message>
    <message>
        <source>„%1“ (--journal) не е обична датотека. Наведете обична датотека или име на нова датотека.</source>
        <translation>&quot;%1&quot; (--journal) is not a regular file. Name a regular file or a new file.</translation>
    </message>
    <message>
        <source>Датотеката „%1“ (--journal) е на друг корисник. Наведете своја датотека или име на нова датотека.</source>
        <translation>The file &quot;%1&quot; (--journal) belongs to another user. Name a file of your own or a new file.</translation>
    </message>
    <message>
        <source>Дневникот „%1“ (--journal) не може да се отвори: %2. Проверете дали папката постои и дали може да се пишува во неа.</source>
        <translation>The journal &quot;%1&quot; (--journal) cannot be opened: %2. Check that the folder exists and can be written to.</translation>
    </message>
    <message>
        <source>Во дневникот „%1“ не може да се запишува (%2); fptool продолжува без него. Ослободете простор или пуштете го fptool со друг --journal.</source>
        <translation>The journal &quot;%1&quot; cannot be written to (%2); fptool goes on without it. Free some space or start fptool with another --journal.</translation>
    </message>
    <message>
        <source>По --journal треба име на датотека, на пример: fptool --journal ~/fptool-dnevnik.txt</source>
        <translation>--journal needs a file name after it, for example: fptool --journal ~/fptool-journal.txt</translation>
    </message>
    <message>
        <source>Дневникот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.</source>
        <translation>The journal cannot be saved to &quot;%1&quot;: %2. Choose another folder or another name.</translation>
    </message>
    <message>
        <source>Зачувано во „%1“.</source>
        <translation>Saved to &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: %n реда од почетокот на најдолгата.</source>
        <translation>
            <numerusform>The journal keeps the last %1 lines: %n line from the start of the longest was dropped.</numerusform>
            <numerusform>The journal keeps the last %1 lines: %n lines from the start of the longest were dropped.</numerusform>
        </translation>
    </message>
    <message>
        <source>сторно сметка</source>
        <translation>storno receipt</translation>
    </message>
    <message>
        <source>уредот врати %1</source>
        <extracomment>The data the device sent back in its replies: &quot;уредот врати „D11550“, „1,1“&quot;.</extracomment>
        <translation>the device returned %1</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>An operation and how it ended, after its sign: &quot;✓ Контролен X: извршено&quot;.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>испратено %1</source>
        <extracomment>The date and time the device&apos;s clock was set to: &quot;испратено 4 јануари 2027 14:02:00&quot;.</extracomment>
        <translation>sent %1</translation>
    </message>
    <message>
        <source>⊘ %1: не е испратено</source>
        <extracomment>A question answered &quot;Не&quot;: nothing went to the device.</extracomment>
        <translation>⊘ %1: not sent</translation>
    </message>
    <message>
        <source>не се најде домашната папка (поставете HOME или XDG_STATE_HOME)</source>
        <translation>no home folder was found (set HOME or XDG_STATE_HOME)</translation>
    </message>
    <message>
        <source>на тоа место стои симболична врска</source>
        <translation>a symbolic link stands there</translation>
    </message>
    <message>
        <source>тоа не е обична датотека</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>датотеката е на друг корисник</source>
        <translation>the file is another user&apos;s</translation>
    </message>
    <message>
        <source>Дневникот не се запишува во „%1“: %2. Операциите работат и без него.</source>
        <translation>The journal is not written to “%1”: %2. The operations work without it.</translation>
    </message>
    <message>
        <source>неуспешно – уредот не врати ниту еден ред податоци</source>
        <translation>failed – the device returned not a single row of figures</translation>
    </message>
    <message>
        <source>неуспешно – одговорот носи „%1“ наместо број</source>
        <translation>failed – the reply holds „%1“ instead of a number</translation>
    </message>
    <message>
        <source>неуспешно – работната книга не е зачувана</source>
        <extracomment>The export read its figures, but the workbook could not be saved.</extracomment>
        <translation>failed – the workbook was not saved</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Логирање</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Лозинка</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Влез</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Излез</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Погрешна лозинка!</source>
        <translation>Wrong password!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Датумот што ќе се постави на уредот</source>
        <translation>The date to set on the device</translation>
    </message>
    <message>
        <source>Часот што ќе се постави на уредот</source>
        <translation>The time to set on the device</translation>
    </message>
    <message>
        <source>Краток извештај од фискалната меморија (без ознака: целосен). За извозот во табела: со ознака секое барање го опфаќа целиот период, без ознака по еден ден.</source>
        <translation>Short fiscal-memory report (unticked: full). For the spreadsheet export: ticked, each request covers the whole period; unticked, one day each.</translation>
    </message>
    <message>
        <source>Износ на службените пари: позитивен за внес, негативен за извод (на пример -50.00)</source>
        <translation>Service sum: positive to put money in, negative to take it out (for example -50.00)</translation>
    </message>
    <message>
        <source>Буквата на даночната група на кирилица (А, Б, В, Г) наместо на латиница (A, B, C, D)</source>
        <translation>The tax group letter in Cyrillic (А, Б, В, Г) instead of Latin (A, B, C, D)</translation>
    </message>
    <message>
        <source>Дневник на комуникацијата: секоја рамка кон уредот и од него, и како заврши секоја операција. Се отвора и додека трае операција.</source>
        <translation>Journal of the line: every frame to and from the device, and how each operation ended. It opens while an operation runs too.</translation>
    </message>
    <message>
        <source>ДДВ стапки – Од</source>
        <translation>Read tax rates</translation>
    </message>
    <message>
        <source>ДДВ стапки – Во</source>
        <translation>Write tax rates</translation>
    </message>
    <message>
        <source>Барај уред</source>
        <translation>Find the device</translation>
    </message>
    <message>
        <source>Извештаи и подесување</source>
        <translation>Test program</translation>
    </message>
    <message>
        <source>Избран порт</source>
        <translation>Current port</translation>
    </message>
    <message>
        <source>&amp;Избери порт</source>
        <translation>&amp;COM Port</translation>
    </message>
    <message>
        <source>&amp;Контролен X</source>
        <translation>&amp;X report</translation>
    </message>
    <message>
        <source>&amp;Дневен Z</source>
        <translation>&amp;Z report</translation>
    </message>
    <message>
        <source>По опер&amp;атори</source>
        <translation>&amp;Operators report</translation>
    </message>
    <message>
        <source>&amp;Рачен трансфер</source>
        <translation>&amp;Manual transfer</translation>
    </message>
    <message>
        <source>За fptool: верзија, папки, лиценца (F1)</source>
        <translation>About fptool: version, folders, licence (F1)</translation>
    </message>
    <message>
        <source>За fptool</source>
        <translation>About fptool</translation>
    </message>
    <message>
        <source>Излез</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Датум и час</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Датум</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Промена на датум и/или час</source>
        <translation>Set the date and/or the time</translation>
    </message>
    <message>
        <source>Од фискална меморија</source>
        <translation>Periodical report</translation>
    </message>
    <message>
        <source>Од датум</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>До датум</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Краток</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Извези ги податоците од уредот за периодот во табела (.xlsx)</source>
        <translation>Export the device&apos;s figures for the period into a spreadsheet (.xlsx)</translation>
    </message>
    <message>
        <source>Извоз во табела</source>
        <translation>Export to a spreadsheet</translation>
    </message>
    <message>
        <source>Печати извештај од фискална меморија</source>
        <translation>Print the fiscal memory report</translation>
    </message>
    <message>
        <source>Службени пари</source>
        <translation>Service issued sums</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Печати службени пари</source>
        <translation>Print the service sum</translation>
    </message>
    <message>
        <source>Сметка</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Име на артикал/услуга ДДВ обврзници</source>
        <translation>Product, service name - registered for VAT</translation>
    </message>
    <message>
        <source>Количина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Ставка 1 – име</source>
        <translation>Line 1 – name</translation>
    </message>
    <message>
        <source>Ставка 1 – количина</source>
        <translation>Line 1 – quantity</translation>
    </message>
    <message>
        <source>Ставка 1 – цена</source>
        <translation>Line 1 – price</translation>
    </message>
    <message>
        <source>Македонски</source>
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>Ставка 1 – македонски</source>
        <translation>Line 1 – Macedonian</translation>
    </message>
    <message>
        <source>Ставка 2 – име</source>
        <translation>Line 2 – name</translation>
    </message>
    <message>
        <source>Ставка 2 – количина</source>
        <translation>Line 2 – quantity</translation>
    </message>
    <message>
        <source>Ставка 2 – цена</source>
        <translation>Line 2 – price</translation>
    </message>
    <message>
        <source>Ставка 2 – македонски</source>
        <translation>Line 2 – Macedonian</translation>
    </message>
    <message>
        <source>Ставка 3 – име</source>
        <translation>Line 3 – name</translation>
    </message>
    <message>
        <source>Ставка 3 – количина</source>
        <translation>Line 3 – quantity</translation>
    </message>
    <message>
        <source>Ставка 3 – цена</source>
        <translation>Line 3 – price</translation>
    </message>
    <message>
        <source>Ставка 3 – македонски</source>
        <translation>Line 3 – Macedonian</translation>
    </message>
    <message>
        <source>Име на артикал/услуга НЕ ДДВ обврзници</source>
        <translation>Product, service name - NOT registered for VAT </translation>
    </message>
    <message>
        <source>Ставка 4 – име</source>
        <translation>Line 4 – name</translation>
    </message>
    <message>
        <source>Ставка 4 – количина</source>
        <translation>Line 4 – quantity</translation>
    </message>
    <message>
        <source>Ставка 4 – цена</source>
        <translation>Line 4 – price</translation>
    </message>
    <message>
        <source>Ставка 4 – македонски</source>
        <translation>Line 4 – Macedonian</translation>
    </message>
    <message>
        <source>Вид на плаќање</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Сторно сметка</source>
        <translation>Storno-refund receipt</translation>
    </message>
    <message>
        <source>Лозинка</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Лозинка на операторот</source>
        <translation>Operator password</translation>
    </message>
    <message>
        <source>&amp;Печати сметка</source>
        <translation>&amp;Print receipt</translation>
    </message>
    <message>
        <source>&amp;Затвори сметка</source>
        <translation>C&amp;lose receipt</translation>
    </message>
    <message>
        <source>ДДВ стапки</source>
        <translation>VAT rates</translation>
    </message>
    <message>
        <source>&amp;Од</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>Прочитај ги ДДВ стапките од уредот</source>
        <translation>Read the VAT rates from the device</translation>
    </message>
    <message>
        <source>Група А</source>
        <translation>Group A</translation>
    </message>
    <message>
        <source>ДДВ стапка, група А</source>
        <translation>VAT rate, group A</translation>
    </message>
    <message>
        <source>Група Б</source>
        <translation>Group B</translation>
    </message>
    <message>
        <source>ДДВ стапка, група Б</source>
        <translation>VAT rate, group B</translation>
    </message>
    <message>
        <source>Група В</source>
        <translation>Group C</translation>
    </message>
    <message>
        <source>ДДВ стапка, група В</source>
        <translation>VAT rate, group C</translation>
    </message>
    <message>
        <source>Група Г</source>
        <translation>Group D</translation>
    </message>
    <message>
        <source>ДДВ стапка, група Г</source>
        <translation>VAT rate, group D</translation>
    </message>
    <message>
        <source>&amp;Во</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>Запиши ги ДДВ стапките во уредот</source>
        <translation>Write the VAT rates into the device</translation>
    </message>
    <message>
        <source>&amp;Статус на ФА</source>
        <translation>C&amp;heck status</translation>
    </message>
    <message>
        <source>Исход од последната операција</source>
        <translation>Outcome of the last operation</translation>
    </message>
    <message>
        <source>Д&amp;невник</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Нема избрано порт!</source>
        <translation>No port chosen!</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Не</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 (ред %2)</source>
        <translation>%1 (line %2)</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>NetworkText</name>
    <message>
        <source> Напишете ја како socket://ДОМАЌИН:ПОРТ или rfc2217://ДОМАЌИН:ПОРТ, на пример socket://192.168.1.50:4001 или rfc2217://[fe80::1]:2217.</source>
        <translation> Write it as socket://HOST:PORT or rfc2217://HOST:PORT, for example socket://192.168.1.50:4001 or rfc2217://[fe80::1]:2217.</translation>
    </message>
    <message>
        <source>Во адресата „%1“ нема име или IP-адреса на серверот.</source>
        <translation>The address &quot;%1&quot; has no name or IP address of the server.</translation>
    </message>
    <message>
        <source>Името на серверот во адресата „%1“ не е добро (IPv6-адресата оди во загради [ ]).</source>
        <translation>The server&apos;s name in the address &quot;%1&quot; is not right (an IPv6 address goes in brackets [ ]).</translation>
    </message>
    <message>
        <source>Во адресата „%1“ нема порт: по името на серверот доаѓа : и бројот на портот.</source>
        <translation>The address &quot;%1&quot; has no port: the server&apos;s name is followed by : and the port&apos;s number.</translation>
    </message>
    <message>
        <source>Портот во адресата „%1“ не е број од 1 до 65535.</source>
        <translation>The port in the address &quot;%1&quot; is not a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Во адресата „%1“ има нешто по бројот на портот.</source>
        <translation>The address &quot;%1&quot; has something after the port&apos;s number.</translation>
    </message>
    <message>
        <source>Адресата „%1“ не почнува со socket:// или rfc2217://, единствените познати видови адреси.</source>
        <translation>The address &quot;%1&quot; does not begin with socket:// or rfc2217://, the only kinds of address known.</translation>
    </message>
    <message>
        <source>Во адресата „%1“ има контролен знак (прикажан како ·): напишете ја повторно.</source>
        <translation>The address &quot;%1&quot; holds a control character (shown as ·): type it again.</translation>
    </message>
    <message>
        <source>Серверот „%1“ од %2 не е пронајден. Проверете го името (или напишете ја IP-адресата на серверот) и дали компјутерот е на мрежата.</source>
        <translation>The server &quot;%1&quot; of %2 was not found. Check the name (or write the server&apos;s IP address) and that the computer is on the network.</translation>
    </message>
    <message>
        <source>Серверот %1 ја одби врската: на тој порт ништо не слуша. Проверете го бројот на портот во %2 и дали серверот на уредот работи.</source>
        <translation>The server %1 refused the connection: nothing listens on that port. Check the port&apos;s number in %2 and that the device&apos;s server runs.</translation>
    </message>
    <message>
        <source>Нема врска со %1 за %2 секунди. Проверете дали серверот е вклучен и на мрежата, и адресата.</source>
        <translation>No connection to %1 within %2 seconds. Check that the server is switched on and on the network, and the address.</translation>
    </message>
    <message>
        <source>Серверот %1 не одговори на контролата на сериската порта (RFC 2217).</source>
        <translation>The server %1 did not answer the serial port control (RFC 2217).</translation>
    </message>
    <message>
        <source>Серверот %1 не прифаќа контрола на сериската порта (RFC 2217).</source>
        <translation>The server %1 does not take serial port control (RFC 2217).</translation>
    </message>
    <message>
        <source> Ако серверот ја дава линијата непроменета (raw), изберете socket://%1; инаку вклучете RFC 2217 на серверот.</source>
        <translation> If the server gives the line unchanged (raw), choose socket://%1; else turn RFC 2217 on at the server.</translation>
    </message>
    <message>
        <source>Серверот %1 ја прекина врската штом се поврза: можеби друг веќе е поврзан со уредот, или серверот не може да ја отвори својата сериска порта. Обидете се повторно подоцна или проверете го серверот.</source>
        <translation>The server %1 closed the connection as soon as it was made: perhaps another is connected to the device already, or the server cannot open its serial port. Try again later or check the server.</translation>
    </message>
    <message>
        <source>Врската со %1 не може да се воспостави: %2. Проверете ја мрежата и адресата.</source>
        <translation>The connection to %1 cannot be made: %2. Check the network and the address.</translation>
    </message>
    <message>
        <source>Врската со %1 се прекина за време на %2.</source>
        <translation>The connection to %1 broke during %2.</translation>
    </message>
    <message>
        <source> Проверете ја мрежата и дали серверот и уредот се вклучени.</source>
        <translation> Check the network and that the server and the device are switched on.</translation>
    </message>
    <message>
        <source>Серверот %1 не ја постави својата сериска линија на %2 бауди, 8 бита, без парност, 1 стоп-бит. Проверете дали серверот ја дозволува таа брзина или изберете друга.</source>
        <translation>The server %1 did not set its serial line to %2 baud, 8 bits, no parity, 1 stop bit. Check that the server allows that speed or choose another.</translation>
    </message>
    <message>
        <source>Врската со %1 откажа додека се чекаше одговорот на %2: %3.</source>
        <translation>The connection to %1 failed while the answer to %2 was awaited: %3.</translation>
    </message>
    <message>
        <source> Проверете ја мрежата.</source>
        <translation> Check the network.</translation>
    </message>
    <message>
        <source>Наредбата %1 не може да се испрати до %2: %3. Проверете ја мрежата.</source>
        <translation>The command %1 cannot be sent to %2: %3. Check the network.</translation>
    </message>
    <message>
        <source>погрешна адреса</source>
        <translation>wrong address</translation>
    </message>
    <message>
        <source>серверот не е пронајден</source>
        <translation>server not found</translation>
    </message>
    <message>
        <source>врската е одбиена</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>нема врска со серверот</source>
        <translation>no connection to the server</translation>
    </message>
    <message>
        <source>серверот не прифаќа RFC 2217</source>
        <translation>the server does not take RFC 2217</translation>
    </message>
    <message>
        <source>врската не може да се воспостави</source>
        <translation>the connection cannot be made</translation>
    </message>
    <message>
        <source>врската се прекина</source>
        <translation>the connection broke</translation>
    </message>
    <message>
        <source>серверот не ја постави линијата</source>
        <translation>the server did not set the line</translation>
    </message>
    <message>
        <source>врската откажа</source>
        <translation>the connection failed</translation>
    </message>
    <message>
        <source>наредбата не може да се испрати</source>
        <translation>the frame could not be sent</translation>
    </message>
    <message>
        <source> Брзината на линијата ја одредува серверот: проверете дали е иста како поставената на уредот.</source>
        <translation> The server sets the line&apos;s speed: check that it is the same as set on the device.</translation>
    </message>
</context>
<context>
    <name>PaymentKindText</name>
    <message>
        <source>Во готово</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Фактура/Картичка</source>
        <translation>Credit Card</translation>
    </message>
    <message>
        <source>Платежна картичка</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Начинот на плаќање „%1“ не е %2 или %3.</source>
        <translation>The payment kind &quot;%1&quot; is not %2 or %3.</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Избор на порт</source>
        <translation>Port choice</translation>
    </message>
    <message>
        <source>Сетирање</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Порта:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>ttyUSB0 или socket://192.168.1.50:4001</source>
        <translation>ttyUSB0 or socket://192.168.1.50:4001</translation>
    </message>
    <message>
        <source>Изберете порта од листата, или напишете адреса на уред на мрежата: socket://ДОМАЌИН:ПОРТ (непроменети бајти, raw) или rfc2217://ДОМАЌИН:ПОРТ (серверот ја поставува брзината).</source>
        <translation>Choose a port from the list, or write the address of a device on the network: socket://HOST:PORT (bytes unchanged, raw) or rfc2217://HOST:PORT (the server sets the speed).</translation>
    </message>
    <message>
        <source>Брзина:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Брзината на линијата во бауди: иста како поставената на уредот (вообичаено 9600). За socket:// важи брзината поставена на серверот.</source>
        <translation>The line&apos;s speed in baud: the same as set on the device (usually 9600). For socket:// the speed set on the server holds.</translation>
    </message>
    <message>
        <source>Го одредува уредот: секогаш 8 бита, без парност, 1 стоп-бит, без контрола на тек.</source>
        <translation>Set by the device: always 8 bits, no parity, 1 stop bit, no flow control.</translation>
    </message>
    <message>
        <source>Податочни битови:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Стоп-битови:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Парност:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>нема</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Контрола на тек:</source>
        <translation>Flow control:</translation>
    </message>
    <message>
        <source>Добро</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Барај уред</source>
        <translation>Find the device</translation>
    </message>
    <message>
        <source>Го прашува секој порт за статус и го избира првиот на кој уредот одговори; напишана мрежна адреса ја прашува само неа</source>
        <translation>Asks each port for its status and chooses the first on which the device answers; a network address written asks only it</translation>
    </message>
    <message>
        <source>%1 (го нема)</source>
        <translation>%1 (not there)</translation>
    </message>
    <message>
        <source>Овој порт сега го нема. Приклучете го уредот или изберете друг порт.</source>
        <translation>This port is not there now. Plug the device in or choose another port.</translation>
    </message>
    <message>
        <source>Се прашува портот %1 на %2 бауди (%3 од %4)</source>
        <translation>Asking the port %1 at %2 baud (%3 of %4)</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>Нема ниту еден порт.</source>
        <translation>There is no port at all.</translation>
    </message>
    <message>
        <source>Ниту еден од прашаните порти (%1 од %2) не одговори на барањето за статус.</source>
        <translation>None of the ports asked (%1 of %2) answered the status query.</translation>
    </message>
    <message numerus="yes">
        <source>Ниту еден од %n порти не одговори на барањето за статус.</source>
        <translation>
            <numerusform>The only port did not answer the status query.</numerusform>
            <numerusform>None of the %n ports answered the status query.</numerusform>
        </translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан, па обидете се повторно.</source>
        <translation>Check that the device is switched on and connected, then try again.</translation>
    </message>
    <message>
        <source>Секој порт што се отвора е прашан на сите брзини на уредот (од %1 до %2 бауди). Проверете дали уредот е вклучен и поврзан, па обидете се повторно.</source>
        <translation>Every port that opens was asked at all the device&apos;s speeds (from %1 to %2 baud). Check that the device is switched on and connected, then try again.</translation>
    </message>
    <message>
        <source>одговори</source>
        <translation>answered</translation>
    </message>
    <message>
        <source>одговори на %1 бауди</source>
        <translation>answered at %1 baud</translation>
    </message>
    <message>
        <source>не одговори на ниту една од %1 брзини (%2)</source>
        <translation>did not answer at any of %1 speeds (%2)</translation>
    </message>
    <message>
        <source>не одговори (%1)</source>
        <translation>did not answer (%1)</translation>
    </message>
    <message>
        <source>Уредот одговори на %1.</source>
        <translation>The device answered on %1.</translation>
    </message>
    <message>
        <source>Уредот одговори на портот %1 на %2 бауди.</source>
        <translation>The device answered on port %1 at %2 baud.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Откажи</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Select All</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Step up</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Step &amp;down</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Go forward</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Go to the parent directory</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Create a New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Change to list view mode</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Change to detail view mode</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>List of places and bookmarks</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recent Places</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Are you sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Could not delete directory.</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Directory not found.</translation>
    </message>
    <message>
        <source>Please verify the correct directory name was given.</source>
        <translation>Please verify the correct directory name was given.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copy &amp;Link Location</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <source>Да се запишат даночните стапки во фискалниот уред?</source>
        <translation>Write the tax rates into the fiscal device?</translation>
    </message>
    <message>
        <source>Група %1: „%2“</source>
        <translation>Group %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Да се затвори фискалниот ден (Дневен Z)?</source>
        <translation>Close the fiscal day (daily Z)?</translation>
    </message>
</context>
<context>
    <name>ReceiptFileText</name>
    <message>
        <source>ред %1: текст по наводниците што го затвораат полето</source>
        <translation>line %1: text after the quotes that close the field</translation>
    </message>
    <message>
        <source>ред %1: наводниците на полето не се затворени</source>
        <translation>line %1: the field&apos;s quotes are not closed</translation>
    </message>
    <message>
        <source>датотеката не е текст во UTF-8</source>
        <translation>the file is not text in UTF-8</translation>
    </message>
    <message>
        <source>ред %1: има %2 полиња, а треба 5 (назив,група,цена,количина,кирилица)</source>
        <translation>line %1: has %2 fields, and 5 are needed (name,group,price,quantity,cyrillic)</translation>
    </message>
    <message>
        <source>ред %1: називот е празен</source>
        <translation>line %1: the name is empty</translation>
    </message>
    <message>
        <source>ред %1: групата „%2“ не е A, B, C или D</source>
        <translation>line %1: the group &quot;%2&quot; is not A, B, C or D</translation>
    </message>
    <message>
        <source>ред %1: полето за кирилица „%2“ не е yes или no</source>
        <translation>line %1: the cyrillic field &quot;%2&quot; is not yes or no</translation>
    </message>
    <message>
        <source>ред %1: група %2 веќе има ред; сметката прима најмногу по еден ред од група</source>
        <translation>line %1: group %2 has a line already; the receipt takes at most one line per group</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>грешка %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Уредот ја одби наредбата „%1“ (%2): %3.</source>
        <translation>The device refused the command &quot;%1&quot; (%2): %3.</translation>
    </message>
    <message>
        <source>Предупредување од уредот: %1.</source>
        <translation>Warning from the device: %1.</translation>
    </message>
    <message>
        <source>Уредот го одби отворањето на сметката.</source>
        <translation>The device refused the opening of the receipt.</translation>
    </message>
    <message>
        <source>Уредот ја одби ставката %1 („%2“).</source>
        <translation>The device refused the line %1 (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Уредот го одби плаќањето.</source>
        <translation>The device refused the payment.</translation>
    </message>
    <message>
        <source>Уредот го одби затворањето на сметката.</source>
        <translation>The device refused the closing of the receipt.</translation>
    </message>
    <message>
        <source>Причина: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Ништо по тоа не е испратено.</source>
        <translation>Nothing after it was sent.</translation>
    </message>
    <message>
        <source>Сметката остана отворена на уредот: затворете ја со %1.</source>
        <translation>The receipt was left open on the device: close it with %1.</translation>
    </message>
    <message>
        <source>Успешна промена!</source>
        <translation>Change succeeded!</translation>
    </message>
    <message>
        <source>Неуспешна промена!</source>
        <translation>Change failed!</translation>
    </message>
    <message>
        <source>Уредот не кажа дали ги прифати стапките. Прочитајте ги со „Од“ (rates).</source>
        <translation>The device did not say whether it took the rates. Read them back with the rates group&apos;s read button (rates).</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Извештај за уредот</source>
        <translation>Device report</translation>
    </message>
    <message>
        <source>Зачувај…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Зачувај го извештајот како текстуална датотека (само за вас)</source>
        <translation>Save the report as a text file (for you alone)</translation>
    </message>
    <message>
        <source>Копирај</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копирај го целиот извештај, за да го залепите во порака</source>
        <translation>Copy the whole report, to paste it into a message</translation>
    </message>
    <message>
        <source>Затвори</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Зачувај го извештајот</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Извештајот е копиран.</source>
        <translation>The report is copied.</translation>
    </message>
</context>
<context>
    <name>SaveTextDialog</name>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Име на датотеката:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Зачувај</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Откажи</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Додека не се поправи, ништо што зависи од поставките не се испраќа до уредот.</source>
        <translation>Until it is mended, nothing that depends on the settings is sent to the device.</translation>
    </message>
    <message>
        <source>fptool-admin set-answer-time МС</source>
        <translation>fptool-admin set-answer-time MS</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 е оштетена: ред %2, %3. Поправете го или избришете го тој ред. %4</source>
        <translation>The settings file %1 is damaged: line %2, %3. Mend or delete that line. %4</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 е оштетена: ред %2, %3. Поставете ја поставката повторно со „%4“. %5</source>
        <translation>The settings file %1 is damaged: line %2, %3. Set the setting again with &quot;%4&quot;. %5</translation>
    </message>
    <message>
        <source>редот нема знак „=“</source>
        <translation>the line has no &quot;=&quot;</translation>
    </message>
    <message>
        <source>непозната поставка „%1“</source>
        <translation>unknown setting &quot;%1&quot;</translation>
    </message>
    <message>
        <source>поставката „%1“ е запишана двапати</source>
        <translation>the setting &quot;%1&quot; is written twice</translation>
    </message>
    <message>
        <source>хешот на лозинката за најава не е од видот и со параметрите што ги запишува fptool-admin</source>
        <translation>the login password&apos;s hash is not of the kind and with the parameters fptool-admin writes</translation>
    </message>
    <message>
        <source>најкусото време за одговор мора да биде цел број од %1 до %2 ms</source>
        <translation>the least answer time must be a whole number from %1 to %2 ms</translation>
    </message>
    <message>
        <source>кодот за рачен трансфер не е од точно четири цифри</source>
        <translation>the manual transfer code is not of exactly four digits</translation>
    </message>
    <message>
        <source>лозинката на операторот не е од точно четири цифри</source>
        <translation>the operator password is not of exactly four digits</translation>
    </message>
    <message>
        <source>Папката %1 не може да се провери: %2. %3</source>
        <translation>The folder %1 cannot be checked: %2. %3</translation>
    </message>
    <message>
        <source>%1 не е папка, па поставките не се користат. Преименувајте ја таа датотека. %2</source>
        <translation>%1 is not a folder, so the settings are not used. Rename that file. %2</translation>
    </message>
    <message>
        <source>Папката со поставки %1 му припаѓа на друг корисник, па поставките не се користат. Преместете ги поставките во своја папка. %2</source>
        <translation>The settings folder %1 belongs to another user, so the settings are not used. Move the settings into a folder of your own. %2</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 му припаѓа на друг корисник, па не се користи. Избришете ја и поставете ги поставките повторно со fptool-admin. %2</source>
        <translation>The settings file %1 belongs to another user, so it is not used. Delete it and set the settings again with fptool-admin. %2</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 не може да се прочита: %2. Поправете ја или избришете ја и поставете ги поставките повторно со fptool-admin. %3</source>
        <translation>The settings file %1 cannot be read: %2. Mend it, or delete it and set the settings again with fptool-admin. %3</translation>
    </message>
    <message>
        <source>не е обична датотека</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>датотеката е поголема од %1 KiB</source>
        <translation>the file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>Не може да се создаде папката %1.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>Лозинката за најава не е поставена. Поставете ја со наредбата „fptool-admin set-password“.</source>
        <translation>The login password is not set. Set it with the command &quot;fptool-admin set-password&quot;.</translation>
    </message>
    <message>
        <source>Библиотеката libsodium не може да се иницијализира.</source>
        <translation>The library libsodium cannot be initialised.</translation>
    </message>
    <message>
        <source>Лозинката не смее да биде празна.</source>
        <translation>The password may not be empty.</translation>
    </message>
    <message>
        <source>Нема доволно меморија за пресметка на лозинката.</source>
        <translation>There is not enough memory to compute the password.</translation>
    </message>
    <message>
        <source>Лозинката на операторот мора да има точно четири цифри.</source>
        <translation>The operator password must have exactly four digits.</translation>
    </message>
    <message>
        <source>Кодот за рачен трансфер мора да има точно четири цифри.</source>
        <translation>The manual transfer code must have exactly four digits.</translation>
    </message>
    <message>
        <source>Најкусото време за одговор мора да биде од %1 до %2 ms.</source>
        <translation>The least answer time must be from %1 to %2 ms.</translation>
    </message>
    <message>
        <source>папката %1 не може да се провери: %2</source>
        <translation>the folder %1 cannot be checked: %2</translation>
    </message>
    <message>
        <source>%1 не е папка</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>папката %1 му припаѓа на друг корисник</source>
        <translation>the folder %1 belongs to another user</translation>
    </message>
    <message>
        <source>Последниот избран порт не може да се прочита: %1.</source>
        <translation>The port chosen last cannot be read: %1.</translation>
    </message>
    <message>
        <source>Изборот на порт не е запаметен за следното пуштање: %1.</source>
        <translation>The port choice was not kept for the next start: %1.</translation>
    </message>
    <message>
        <source>%1 не е обична датотека</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 не е само ваша датотека: избришете ја</source>
        <translation>%1 is not a file of yours alone: delete it</translation>
    </message>
    <message>
        <source>%1 е преголема</source>
        <translation>%1 is too large</translation>
    </message>
    <message>
        <source>името на портот не може да се запише</source>
        <translation>the port&apos;s name cannot be written</translation>
    </message>
    <message>
        <source>не се најде домашната папка (поставете HOME или XDG_STATE_HOME)</source>
        <translation>no home folder found (set HOME or XDG_STATE_HOME)</translation>
    </message>
    <message>
        <source>папката %1 не може да се направи: %2</source>
        <translation>the folder %1 cannot be made: %2</translation>
    </message>
    <message>
        <source>Нема датотека %1. fptool ја бара setup.ini во папката од која е пуштен; пуштете го од папката со setup.ini или ставете ја таму, или пуштете го со „fptool --user-folder“: така работи во своја папка, која сам ја прави заедно со setup.ini.</source>
        <translation>There is no file %1. fptool looks for setup.ini in the folder it was started from; start it from the folder with setup.ini or put one there, or start it with &quot;fptool --user-folder&quot;: then it works in a folder of its own, which it makes itself together with setup.ini.</translation>
    </message>
    <message>
        <source>Не може да се прочита %1: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>тоа е папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>Не може да се отвори %1: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Не може да се најде домашната папка за работната папка на fptool: поставете HOME или XDG_DATA_HOME на апсолутна патека.</source>
        <translation>No home folder can be found for fptool&apos;s working folder: set HOME or XDG_DATA_HOME to an absolute path.</translation>
    </message>
    <message>
        <source>Не може да се направи работната папка %1: %2. Проверете ги правата на папките над неа, или поставете XDG_DATA_HOME на папка во која може да се пишува.</source>
        <translation>The working folder %1 cannot be made: %2. Check the permissions of the folders above it, or set XDG_DATA_HOME to a folder that can be written to.</translation>
    </message>
    <message>
        <source>Работната папка %1 можеа да ја менуваат и други корисници: нејзините права се поставени на 700 (само за вас).</source>
        <translation>Other users could change the working folder %1: its permissions were set to 700 (for you only).</translation>
    </message>
    <message>
        <source>%1 не е папка, а fptool ја користи како своја работна папка: преименувајте ја или отстранете ја таа датотека.</source>
        <translation>%1 is not a folder, and fptool uses it as its working folder: rename or remove that file.</translation>
    </message>
    <message>
        <source>Работната папка %1 му припаѓа на друг корисник. Преименувајте ја или отстранете ја, или поставете XDG_DATA_HOME на своја папка.</source>
        <translation>The working folder %1 belongs to another user. Rename or remove it, or set XDG_DATA_HOME to a folder of your own.</translation>
    </message>
    <message>
        <source>Не може да се направи %1: %2. Ставете таму setup.ini сами (на пример со редовите L:NE и Language:Macedonian).</source>
        <translation>%1 cannot be made: %2. Put a setup.ini there yourself (for example with the lines L:NE and Language:Macedonian).</translation>
    </message>
    <message>
        <source>Не може да се запише %1: %2. Ослободете простор на дискот и пуштете го fptool повторно.</source>
        <translation>%1 cannot be written: %2. Free some space on the disk and start fptool again.</translation>
    </message>
    <message>
        <source>Не може да се влезе во работната папка %1: %2. Проверете ги нејзините права.</source>
        <translation>The working folder %1 cannot be entered: %2. Check its permissions.</translation>
    </message>
    <message>
        <source>Папката со поставки %1 можат да ја менуваат и други корисници, па поставките не се користат. Поправете ја со „%3“. %2</source>
        <translation>Other users may change the settings folder %1, so the settings are not used. Mend it with &quot;%3&quot;. %2</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 можат да ја менуваат и други корисници, па не се користи. Поправете ја со „%3“. %2</source>
        <translation>Other users may change the settings file %1, so it is not used. Mend it with &quot;%3&quot;. %2</translation>
    </message>
    <message>
        <source>Правата на папката %1 не можат да се постават на 700. Ништо не е запишано; поставете ги со „%2“.</source>
        <translation>The permissions of the folder %1 cannot be set to 700. Nothing was written; set them with &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>сопственик не е групата Administrators</source>
        <translation>its owner is not the Administrators group</translation>
    </message>
    <message>
        <source>ги наследува правата од папката над неа</source>
        <translation>it inherits the rights of the folder above it</translation>
    </message>
    <message>
        <source>можат да ја менуваат и други корисници</source>
        <translation>other users may change it</translation>
    </message>
    <message>
        <source>можат да ја читаат сите (Everyone, гости)</source>
        <translation>everybody may read it (Everyone, guests)</translation>
    </message>
    <message>
        <source>Папката со поставки %1 ги нема правата што ги дава инсталацијата (%2), па поставките не се користат. Како администратор, во Properties, Security на папката дајте ѝ сопственик Administrators, Full control на SYSTEM и Administrators, Read &amp; execute на Users и ништо наследено; или со „icacls &quot;%1&quot; /setowner *S-1-5-32-544“ и „icacls &quot;%1&quot; /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX“. %3</source>
        <translation>The settings folder %1 lacks the rights the installation gives it (%2), so the settings are not used. As an administrator, in the folder&apos;s Properties, Security give it the owner Administrators, Full control to SYSTEM and Administrators, Read &amp; execute to Users and nothing inherited; or use &quot;icacls &quot;%1&quot; /setowner *S-1-5-32-544&quot; and &quot;icacls &quot;%1&quot; /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX&quot;. %3</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 ги нема правата што ги дава инсталацијата (%2), па не се користи. Избришете ја и поставете ги поставките повторно со fptool-admin, пуштен како администратор. %3</source>
        <translation>The settings file %1 lacks the rights the installation gives it (%2), so it is not used. Delete it and set the settings again with fptool-admin, run as an administrator. %3</translation>
    </message>
    <message>
        <source>Не може да се создаде папката %1: %2. Пуштете го fptool-admin како администратор.</source>
        <translation>The folder %1 cannot be made: %2. Run fptool-admin as an administrator.</translation>
    </message>
    <message>
        <source>папката %1 можат да ја менуваат и други корисници (поправете ја со „%2“)</source>
        <translation>other users may change the folder %1 (mend it with &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Работната папка %1 можат да ја менуваат и други корисници, а нејзините права не можат да се постават на 700: %2. Поставете ги со „%3“.</source>
        <translation>Other users may change the working folder %1, and its permissions cannot be set to 700: %2. Set them with &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Работната папка %1 е симболична врска, а fptool работи само во своја папка. Отстранете ја врската („%2“) и пуштете го fptool повторно: тој ја прави папката сам.</source>
        <translation>The working folder %1 is a symbolic link, and fptool works only in a folder of its own. Remove the link (&quot;%2&quot;) and start fptool again: it makes the folder itself.</translation>
    </message>
    <message>
        <source>Работната папка %1 можат да ја менуваат и други корисници. Поставете ги нејзините права со „%2“.</source>
        <translation>Other users may change the working folder %1. Set its permissions with &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Поставките во %1 ги менува друга програма, па ништо не е запишано. Обидете се повторно.</source>
        <translation>Another program is changing the settings in %1, so nothing was written. Try again.</translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 не може да се заклучи: %2. Ништо не е запишано.</source>
        <translation>The settings file %1 cannot be locked: %2. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Синтаксна грешка</source>
        <translation>Syntax error</translation>
    </message>
    <message>
        <source>Невалидна команда</source>
        <translation>Invalid command</translation>
    </message>
    <message>
        <source>Не се внесени дата и час</source>
        <translation>Date and time not set</translation>
    </message>
    <message>
        <source>Нема надворешен дисплеј</source>
        <translation>No external display</translation>
    </message>
    <message>
        <source>Грешка на печатачот</source>
        <translation>Printer error</translation>
    </message>
    <message>
        <source>Општа грешка</source>
        <translation>General error</translation>
    </message>
    <message>
        <source>Не се користи</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Резервиран</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Преполнување на полиња во сумите</source>
        <translation>Overflow of the sums&apos; fields</translation>
    </message>
    <message>
        <source>Недозволена команда во овој режим</source>
        <translation>Command not allowed in this mode</translation>
    </message>
    <message>
        <source>Нулиран RAM</source>
        <translation>RAM cleared</translation>
    </message>
    <message>
        <source>Грешка во секачот</source>
        <translation>Cutter error</translation>
    </message>
    <message>
        <source>Грешна лозинка</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Нема хартија (клиентска)</source>
        <translation>Out of paper (customer roll)</translation>
    </message>
    <message>
        <source>Малку хартија (клиентска)</source>
        <translation>Paper low (customer roll)</translation>
    </message>
    <message>
        <source>Нема хартија (контролна лента)</source>
        <translation>Out of paper (journal roll)</translation>
    </message>
    <message>
        <source>Отворена е фискална сметка</source>
        <translation>Fiscal receipt open</translation>
    </message>
    <message>
        <source>Малку хартија (контролна лента)</source>
        <translation>Paper low (journal roll)</translation>
    </message>
    <message>
        <source>Отворена е нефискална сметка</source>
        <translation>Non-fiscal receipt open</translation>
    </message>
    <message>
        <source>Дозволено печатење на документ</source>
        <translation>Document printing allowed</translation>
    </message>
    <message>
        <source>Грешка при запис во ФМ</source>
        <translation>Fiscal memory write error</translation>
    </message>
    <message>
        <source>Грешен запис во ФМ</source>
        <translation>Wrong record in the fiscal memory</translation>
    </message>
    <message>
        <source>Помалку од 50 записи во ФМ</source>
        <translation>Fewer than 50 records left in the fiscal memory</translation>
    </message>
    <message>
        <source>Полна ФМ</source>
        <translation>Fiscal memory full</translation>
    </message>
    <message>
        <source>Преполна ФМ</source>
        <translation>Fiscal memory overflow</translation>
    </message>
    <message>
        <source>ФУ е пуштен во експлоатација</source>
        <translation>Fiscal device put into service</translation>
    </message>
    <message>
        <source>Зададени даночни стапки</source>
        <translation>Tax rates set</translation>
    </message>
    <message>
        <source>Прог. се ид. бр. на ФУ и бр. на ФМ</source>
        <translation>Device ID and fiscal memory number programmed</translation>
    </message>
    <message>
        <source>Готова ФМ</source>
        <translation>Fiscal memory ready</translation>
    </message>
    <message>
        <source>Број грешка на ФУ</source>
        <translation>Device error number</translation>
    </message>
    <message>
        <source>Грешна фискална лозинка!</source>
        <translation>Wrong fiscal password!</translation>
    </message>
    <message>
        <source>Дневниот извештај е преполнет.</source>
        <translation>The daily report is full.</translation>
    </message>
    <message>
        <source>Повеќе од 24 часа без дневен Z извештај.</source>
        <translation>More than 24 hours without a daily Z report.</translation>
    </message>
    <message>
        <source>Не е пуштен дневен Z извештај.</source>
        <translation>No daily Z report was run.</translation>
    </message>
    <message>
        <source>Истечена крипто карта.</source>
        <translation>The crypto card has expired.</translation>
    </message>
    <message>
        <source>10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!</source>
        <translation>10 days without sending to the Public Revenue Office (УЈП). Run a MANUAL TRANSFER!</translation>
    </message>
    <message>
        <source>непознат број на грешка (видете го упатството на уредот)</source>
        <translation>unknown error number (see the device&apos;s manual)</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>СТАТУС ОД COM ПОРТА</source>
        <translation>STATUS OF THE COM PORT</translation>
    </message>
    <message>
        <source>Бајт %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>(види инструкција за експлоатација)</source>
        <translation>(see the operating instructions)</translation>
    </message>
    <message>
        <source>Излез</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Овој бит не кажува ништо: уредот го поставува секогаш или не го користи.</source>
        <translation>This bit says nothing: the device always sets it or does not use it.</translation>
    </message>
    <message>
        <source>Одбивање или грешка: поставен, уредот не ја изврши наредбата или не може да печати.</source>
        <translation>Refusal or fault: when set, the device did not carry out the command or cannot print.</translation>
    </message>
    <message>
        <source>Предупредување: поставен, наредбата е извршена, но уредот бара внимание.</source>
        <translation>Warning: when set, the command was carried out, but the device needs attention.</translation>
    </message>
    <message>
        <source>Состојба на уредот.</source>
        <translation>The device&apos;s state.</translation>
    </message>
    <message>
        <source>Статус, %1</source>
        <translation>Status, %1</translation>
    </message>
    <message>
        <source>Статус по „%1“, %2</source>
        <translation>Status after &quot;%1&quot;, %2</translation>
    </message>
    <message>
        <source>грешка %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Одбиено или грешка: %1</source>
        <translation>Refused or fault: %1</translation>
    </message>
    <message>
        <source>Предупредувања: %1</source>
        <translation>Warnings: %1</translation>
    </message>
    <message>
        <source>Уредот не пријави ниту одбивање или грешка, ниту предупредување.</source>
        <translation>The device reported neither a refusal or fault nor a warning.</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>нема таква датотека или уред</source>
        <translation>no such file or device</translation>
    </message>
    <message>
        <source>нема дозвола</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операцијата не е дозволена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>уредот е зафатен</source>
        <translation>the device is busy</translation>
    </message>
    <message>
        <source>грешка при читање или запишување на уредот</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>нема таков уред или адреса</source>
        <translation>no such device or address</translation>
    </message>
    <message>
        <source>нема таков уред</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>уредот не е сериска порта</source>
        <translation>the device is not a serial port</translation>
    </message>
    <message>
        <source>нема место на дискот</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>квотата на дискот е исполнета</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>дискот е само за читање</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>истече времето за чекање</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>уредот привремено не е достапен</source>
        <translation>the device is temporarily unavailable</translation>
    </message>
    <message>
        <source>веќе постои</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>тоа е папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>дел од патеката не е папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>премногу симболички врски</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>името е предолго</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>отворени се премногу датотеки</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>нема доволно меморија</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>неважечка вредност</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>прекинато</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>оштетена порака</source>
        <translation>damaged message</translation>
    </message>
    <message>
        <source>грешка во протоколот</source>
        <translation>protocol error</translation>
    </message>
    <message>
        <source>системска грешка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>врската е одбиена</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>другата страна ја прекина врската</source>
        <translation>the other side broke the connection</translation>
    </message>
    <message>
        <source>мрежата не е достапна</source>
        <translation>the network is unreachable</translation>
    </message>
    <message>
        <source>серверот не е достапен</source>
        <translation>the server is unreachable</translation>
    </message>
    <message>
        <source>нема доволно мрежни ресурси</source>
        <translation>not enough network resources</translation>
    </message>
    <message>
        <source>датотеката е отворена во друга програма: затворете ја таму</source>
        <translation>the file is open in another program: close it there</translation>
    </message>
    <message>
        <source>старата датотека можеби веќе ја нема, а новата е цела покрај неа, со наставката .new: преименувајте ја во името на старата</source>
        <translation>the old file may be gone already, and the new one is whole beside it, ending in .new: rename it to the old one&apos;s name</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>нема доволно меморија</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>датотеката не може да се создаде</source>
        <translation>the file cannot be made</translation>
    </message>
    <message>
        <source>привремената датотека не може да се запише или прочита</source>
        <translation>the temporary file cannot be written or read</translation>
    </message>
    <message>
        <source>датотеката не може да се запише до крај (дали има место на дискот?)</source>
        <translation>the file cannot be written to its end (is there space on the disk?)</translation>
    </message>
    <message>
        <source>името на листот е подолго од 31 знак</source>
        <translation>the sheet&apos;s name is longer than 31 characters</translation>
    </message>
    <message>
        <source>името на листот содржи знак што не смее (: \ / ? * [ ])</source>
        <translation>the sheet&apos;s name holds a character it may not (: \ / ? * [ ])</translation>
    </message>
    <message>
        <source>името на листот не смее да почнува или завршува со апостроф</source>
        <translation>the sheet&apos;s name may not begin or end with an apostrophe</translation>
    </message>
    <message>
        <source>лист со тоа име веќе постои</source>
        <translation>a sheet of that name exists already</translation>
    </message>
    <message>
        <source>грешка %1 на библиотеката за табели</source>
        <translation>error %1 of the spreadsheet library</translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се создаде во „%2“: %3</source>
        <translation>The workbook &quot;%1&quot; cannot be made in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Листот не може да се вика „%1“: %2</source>
        <translation>The sheet cannot be named &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Нема отворена работна книга.</source>
        <translation>No workbook is open.</translation>
    </message>
    <message>
        <source>Колоните %1 до %2 не може да се рашират: %3</source>
        <translation>The columns %1 to %2 cannot be widened: %3</translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се создаде: нема доволно меморија.</source>
        <translation>The workbook &quot;%1&quot; cannot be made: not enough memory.</translation>
    </message>
    <message>
        <source>Ќелијата (%1, %2) е надвор од листот.</source>
        <translation>The cell (%1, %2) is outside the sheet.</translation>
    </message>
    <message>
        <source>Ќелијата (%1, %2) не може да се пополни: %3</source>
        <translation>The cell (%1, %2) cannot be filled: %3</translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се зачува: %2</source>
        <translation>The workbook &quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <source>Во „%1“ веќе има %2 работни книги со името „%3“.</source>
        <translation>&quot;%1&quot; holds %2 workbooks named &quot;%3&quot; already.</translation>
    </message>
    <message>
        <source>Графиконот во „%1“ не може да се создаде: %2</source>
        <translation>The chart in &quot;%1&quot; cannot be made: %2</translation>
    </message>
    <message>
        <source>нема доволно меморија.</source>
        <translation>not enough memory.</translation>
    </message>
    <message>
        <source>Продажба по групи на ДДВ</source>
        <translation>Sales by VAT group</translation>
    </message>
    <message>
        <source>Датум</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Износ</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Група А</source>
        <translation>Group A</translation>
    </message>
    <message>
        <source>Група Б</source>
        <translation>Group B</translation>
    </message>
    <message>
        <source>Група В</source>
        <translation>Group C</translation>
    </message>
    <message>
        <source>Група Г</source>
        <translation>Group D</translation>
    </message>
</context>
</TS>
