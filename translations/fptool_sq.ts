<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="mk">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ништо не е внесено; ништо не е променето.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внесот не е важечки текст во кодирањето на терминалот (UTF-8); ништо не е променето. Внесете го повторно со знаци што терминалот ги праќа правилно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нова лозинка за најава: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторете ја лозинката: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двете лозинки не се исти; ништо не е променето.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинката за најава е поставена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шифрата не се дава на командната линија, каде што ја гледаат ps и историјата на командите. Повикајте „fptool-admin %1“ без шифра и внесете ја кога ќе биде побарана, или пренесете ја на стандардниот влез (на пр. од датотека: fptool-admin %1 &lt; датотека).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код за рачен трансфер: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинка на операторот: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодот за рачен трансфер е поставен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стандардната лозинка на операторот е поставена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ не е број на милисекунди.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Најкусото време за одговор е поставено на %1 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотека: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинка за најава: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не е поставена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поставена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинка на операторот: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стандардна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код за рачен трансфер: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поставен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стандарден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Најкусо време за одговор: %1 ms%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (стандардно)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(не се најде домашна папка)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Употреба: fptool-cli [опции] НАРЕДБА [аргументи]

Една операција на фискалниот уред по повик. Портот се задава со --port ИМЕ
(име од листата на порти, име на виртуелен порт или патека до уредот);
потребен е за секоја наредба освен ports. Брзината е 9600 бауди, освен ако
--baud не каже друга.

Наредби:
  ports [--probe [ИМЕ...]]   ги наведува сериските и виртуелните порти; со --probe
                             секој порт (или само наведените) го прашува за статус
                             и кажува кој одговори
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

Опции:
  --port ИМЕ                 портот на уредот
  --baud БРЗИНА              брзината на линијата во бауди, како што е поставена на
                             уредот: 1200, 2400, 4800, 9600, 19200, 38400, 57600 или
                             115200 (стандардно 9600); другите поставки на линијата
                             ги одредува уредот (8 бита, без парност, 1 стоп-бит)
  --json                     еден JSON објект на стандардниот излез (клучеви на англиски):
                             command, port, frames, status, result, error, exitCode
  --trace                    дневникот на комуникацијата на стандардниот излез за
                             грешки: секоја операција, секоја рамка кон уредот и од
                             него со време, дешифрирана и во hex, и како заврши
                             (тајните се скриени; ехото на линијата се означува)
  --work-dir ПАПКА           папката на seq.ini; стандардно личната папка на fptool,
                             $XDG_DATA_HOME/fptool (~/.local/share/fptool), истата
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
     за време на операцијата (ports --probe: ниту еден порт не одговори)
  3  портот не може да се отвори (зафатен, без дозвола, го нема), бројачот
     seq.ini не може да се прочита или запише, или личната папка не смее да се
     користи: ништо не стигна до уредот и не е потрошен ниту еден број
  4  погрешни аргументи или одбиен внес (и период на export со ОД по ДО):
     ништо не е испратено
  128+N  export запрен со сигналот N (130 за Ctrl-C)

Пораките одат на стандардниот излез за грешки, резултатите, помошта и верзијата
на стандардниот излез. Јазикот е како во fptool, од setup.ini во папката на --work-dir
(стандардно личната папка): Language:English англиски, Language:Shqip албански,
инаку македонски.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Непозната опција „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На опцијата --%1 ѝ недостасува вредност.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опцијата --%1 не прима вредност.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опцијата --%1 е дадена двапати.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостасува наредба.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Непозната наредба „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опцијата --%1 не важи за наредбата %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Брзината „%1“ (--baud) не е брзина на уредот; тоа се %2 бауди.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наредбата ports не прима --port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостасува --port ИМЕ (на пример --port ttyUSB0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинка на операторот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назив (група %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количина (група %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена (група %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ред на сметката (група %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сметка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДДВ стапка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДДВ стапки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сума</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бајт %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во папката %1 немаше seq.ini: создаден е со 32, како што го создава прозорецот на fptool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус: %1 (грешка %2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папката „%1“ (--work-dir) не постои.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Погрешен број аргументи за %1. Видете fptool-cli --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1	%2	%3	(грешка %4)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ не е време во облик ДД-ММ-ГГ ЧЧ:ММ:СС (на пример 31-12-25 23:59:00) или now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стапките се пишуваат четири, одделени со запирка, а децималниот знак е точка: A,B,C,D (на пример 18.50,5.00,0.00,0.00).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ не е датум во облик ГГГГ-ММ-ДД.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката „%1“ не постои.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ не е обична датотека; сметката се чита само од обична CSV датотека.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката „%1“ е поголема од %2 KiB, а сметка од четири реда е многу помала. Проверете дали е тоа вистинската датотека.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката „%1“ не може да се прочита: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2. Ништо не е испратено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката на --out мора да завршува на .xlsx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ (--out) е папка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Одговорот за %1 носи „%2“ наместо број.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Видете fptool-cli --help.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>грешка %1</source>
        <extracomment>The device&apos;s error number and its message: &quot;грешка 66 - Грешна фискална лозинка!&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n реда</source>
        <extracomment>The rows an export wrote into the workbook.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>А</source>
        <extracomment>The VAT groups&apos; letters, as the device and its printouts name them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Б</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Г</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A VAT group and its rate: &quot;А 18.00&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEQ %1 CMD %2 „%3“ статус %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>извршено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одбиено – уредот не ги прифати стапките</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стапките се прифатени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уредот не кажа дали ги прифати стапките</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одбиено – %1</source>
        <extracomment>The operation was refused by the device, and why (the captions of the refusing bits).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неуспешно – %1</source>
        <extracomment>The operation failed, and a short reason (&quot;нема одговор&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ништо не е испратено – внесот е одбиен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>откажано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An operation and how it ended: &quot;Контролен X: извршено&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How an operation ended, and what its replies carried: &quot;Дневен Z: извршено – Малку хартија (клиентска)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: се чека уредот…</source>
        <extracomment>The outcome line while an operation waits: &quot;Контролен X: се чека уредот…&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: уредот печати…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повторно: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- ехо на рамката од линијата, прескокнато</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- NAK: уредот ја одби рамката како оштетена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(по одговорот, не е прочитан)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- задоцнет одговор, прескокнат: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- одговор на друга наредба: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- оштетено (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- неполн одговор: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(без порт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции и %2 реда од почетокот на најдолгата.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Дневникот „%1“ (--journal) е симболична врска, а дневникот не се пишува преку врска. Наведете ја самата датотека или име на нова датотека.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ (--journal) не е обична датотека. Наведете обична датотека или име на нова датотека.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката „%1“ (--journal) е на друг корисник. Наведете своја датотека или име на нова датотека.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дневникот „%1“ (--journal) не може да се отвори: %2. Проверете дали папката постои и дали може да се пишува во неа.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во дневникот „%1“ не може да се запишува (%2); fptool продолжува без него. Ослободете простор или пуштете го fptool со друг --journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По --journal треба име на датотека, на пример: fptool --journal ~/fptool-dnevnik.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дневникот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зачувано во „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Дневникот ги чува последните %1 реда: %n реда од почетокот на најдолгата.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Датумот што ќе се постави на уредот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Часот што ќе се постави на уредот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Краток извештај од фискалната меморија (без ознака: целосен). За извозот во табела: со ознака секое барање го опфаќа целиот период, без ознака по еден ден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Износ на службените пари: позитивен за внес, негативен за извод (на пример -50.00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Буквата на даночната група на кирилица (А, Б, В, Г) наместо на латиница (A, B, C, D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дневник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дневник на комуникацијата: секоја рамка кон уредот и од него, и како заврши секоја операција. Се отвора и додека трае операција.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДДВ стапки – Од</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДДВ стапки – Во</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Барај уред</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperationText</name>
    <message>
        <source>отворање сметка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ставка на сметка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>плаќање</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>затворање сметка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>датум и час</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>извештај</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>службени пари</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>извештај од ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запис на ДДВ стапки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>читање на ДДВ стапки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>извештај по оператори</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>податоци за табела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рачен трансфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наредба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дневен Z извештај</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ (наредба %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>го затворил фискалниот ден и го отпечатил Z извештајот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>го започнал рачниот трансфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ја внел службената сума</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ги поставил датумот и часот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ги запишал стапките на ДДВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ја отворил сметката</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ја внел ставката во сметката</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>го внел плаќањето</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ја затворил и отпечатил сметката</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ја променил сметката</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот можеби ја извршил наредбата: можеби %1. Пред да ја повторите, погледнете го статусот на уредот и што отпечатил.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>What could not be done, and the system&apos;s reason: &quot;Портата ttyS0 (/dev/ttyS0) не може да се отвори: нема дозвола.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>What could not be done, as a sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(вообичаено е %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линијата е на %1 бауди: проверете дали и уредот е поставен на %1 бауди%2 или изберете ја неговата брзина.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не е избран порт. Изберете порт со „Избери порт“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Немате дозвола да го отворите %1. Додадете го корисникот во групата „%2“ (sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Портата %1 ја користи друга програма. Затворете ја таа програма, па обидете се повторно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Портата %1 (%2) не може да се отвори</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете го уредот и кабелот или изберете друга порта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ништо не е испратено до уредот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете ја датотеката и правата на папката.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во бројачот на рамки %1 не стои број. Запишете број во неговиот прв ред (на пример 32).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 го нема. Создајте ја датотеката со бројот 32 во првиот ред и проверете дали во папката може да се запишува.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не е обична датотека. Ставете таму датотека со бројот 32 во првиот ред.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се отвори</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 го држи заклучен друга програма и не го пушта. Почекајте таа да заврши, па обидете се повторно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се заклучи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се прочита</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки не може да се запише: во папката %1 не може да се создаде датотека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете ги правата на папката и местото на дискот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бројачот на рамки %1 не може да се запише</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во цената „%1“ и количината „%2“ стои запирка, а уредот очекува децимална точка (55.50): напишете ја со точка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во цената „%1“ стои запирка, а уредот очекува децимална точка (55.50): напишете ја со точка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во количината „%1“ стои запирка, а уредот очекува децимална точка (55.50): напишете ја со точка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бајтот %1 (хекс.) стои таму каде што треба да почне одговорот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одговорот не почнува со бајтот 01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бајтот за должина %1 (хекс.) е премал за одговор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бајтот за должина е премал за одговор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по податоците нема раздвојувач 04 (бајт %1 од одговорот)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по статусните бајти нема 05 (бајт %1 од одговорот)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема завршен бајт 03 (бајт %1 од одговорот)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>контролниот збир не одговара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одговорот прекина по %1 бајти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема таква порта %1 (%2). Приклучете го уредот или изберете друга порта; виртуелна порта постои само додека работи програмата што ја објавува.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Портата %1 повеќе ја нема: уредот е откачен или исклучен за време на %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете го кабелот и дали уредот е вклучен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линиите DTR и RTS на портата %1 не можат да се подигнат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете дали тоа е вистинската сериска порта и адаптерот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наредбата %1 не може да се испрати на портата %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете го кабелот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Портата %1 откажа додека се чекаше одговорот на %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете го кабелот и уредот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот на портата %1 не одговори на %2 за %3 милисекунди: стигна само ехото на линијата (испратената рамка, вратена назад).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан зад адаптерот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот на портата %1 работеше на %2 подолго од %3 секунди без да одговори.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете го уредот (хартија, грешка на печатачот).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот на портата %1 не одговори на %2 за %3 милисекунди.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан на оваа порта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Одговорот на уредот на портата %1 на %2 е оштетен и не е искористен (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обидете се повторно; ако се повторува, проверете го кабелот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ако се повторува, проверете го кабелот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот на портата %1 ја одби %2 како оштетена, и двата пати кога беше повторена. Проверете го кабелот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот на портата %1 ја зеде %2 за повторување на претходната наредба и не ја изврши (бројачот во seq.ini е вратен наназад). Обидете се повторно: следната операција добива нов број.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>во seq.ini не стои број</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seq.ini не може да се користи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не е избрана порта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема дозвола за портата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>портата ја користи друга програма</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>портата не може да се отвори</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема таква порта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>портата повеќе ја нема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>линиите на портата не можат да се подигнат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наредбата не може да се испрати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>портата откажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уредот работеше предолго без одговор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема одговор, само ехо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема одговор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оштетен одговор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уредот ја одби рамката како оштетена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>земена за повторување, не е извршена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; уредот можеби ја извршил наредбата</source>
        <extracomment>A short reason, and that a frame which changes the device may have been carried out all the same.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. Отстранете го или заменете го.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контролниот знак U+%1 во „%2“ не може да се испрати до уредот. Избришете го.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во „%1“ стои запирка, а децималниот знак е точка. Напишете го бројот со точка, на пример 18.50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ нема ниту една ставка: внесете име на артикал или услуга барем во еден ред.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. Скратете го текстот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грешка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот ја одби наредбата „%1“ (%2): %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предупредување од уредот: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот го одби отворањето на сметката.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот ја одби ставката %1 („%2“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот го одби плаќањето.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот го одби затворањето на сметката.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ништо по тоа не е испратено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сметката остана отворена на уредот: затворете ја со %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да се затвори фискалниот ден (Дневен Z)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ (%3) е по „%2“ (%4). Поставете „%1“ на %4 или порано, или „%2“ на %3 или подоцна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Се читаат податоците за периодот %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Се читаат податоците за %1 (%2 од %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Извозот е откажан пред да се прочита периодот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Извозот е откажан по %1 од %n дена.</source>
        <extracomment>%1 days read of the period&apos;s %n.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>и уште %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не се прочитани никакви податоци, па работна книга не е зачувана.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>периодот %1</source>
        <extracomment>The period a request read as a whole: &quot;периодот 01.02.2016 – 03.02.2016&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната книга ги содржи деновите %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не се прочитани никакви податоци, па работна книга не е зачувана: уредот нема податоци за %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Периодот %1 не беше прочитан.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 од %n дена не беа прочитани: %2.</source>
        <extracomment>%1 days of the period&apos;s %n were not read; %2 names them.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа побарани.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прва грешка (%1): %2</source>
        <extracomment>The first failed day (or the period), and what went wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Одговорот за %1 носи „%2“ наместо број; извозот запре таму.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запишан е %1 ред, за периодот %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Запишани редови: %1 од %n дена.</source>
        <extracomment>%1 rows written for the %n days asked.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Без податоци: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната книга е зачувана во „%1“, но нема програма што може да ја отвори. Отворете ја со програма за табели (на пример LibreOffice Calc).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фискални податоци</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Успешна промена!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неуспешна промена!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уредот не кажа дали ги прифати стапките. Прочитајте ги со „Од“ (rates).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема ниту еден порт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ниту еден од прашаните порти (%1 од %2) не одговори на барањето за статус.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Ниту еден од %n порти не одговори на барањето за статус.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Проверете дали уредот е вклучен и поврзан, па обидете се повторно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одговори</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не одговори (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentKindText</name>
    <message>
        <source>Во готово</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фактура/Картичка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Платежна картичка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начинот на плаќање „%1“ не е %2 или %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiptFileText</name>
    <message>
        <source>ред %1: текст по наводниците што го затвораат полето</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ред %1: наводниците на полето не се затворени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>датотеката не е текст во UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ред %1: има %2 полиња, а треба 5 (назив,група,цена,количина,кирилица)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ред %1: називот е празен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ред %1: групата „%2“ не е A, B, C или D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ред %1: полето за кирилица „%2“ не е yes или no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ред %1: група %2 веќе има ред; сметката прима најмногу по еден ред од група</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Додека не се поправи, ништо што зависи од поставките не се испраќа до уредот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fptool-admin set-answer-time МС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 е оштетена: ред %2, %3. Поправете го или избришете го тој ред. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 е оштетена: ред %2, %3. Поставете ја поставката повторно со „%4“. %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>редот нема знак „=“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>непозната поставка „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поставката „%1“ е запишана двапати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>хешот на лозинката за најава не е од видот и со параметрите што ги запишува fptool-admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>најкусото време за одговор мора да биде цел број од %1 до %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кодот за рачен трансфер не е од точно четири цифри</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лозинката на операторот не е од точно четири цифри</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папката %1 не може да се провери: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не е папка, па поставките не се користат. Преименувајте ја таа датотека. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папката со поставки %1 му припаѓа на друг корисник, па поставките не се користат. Преместете ги поставките во своја папка. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папката со поставки %1 можат да ја менуваат и други корисници, па поставките не се користат. Поправете ја со „chmod 700 %1“. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 му припаѓа на друг корисник, па не се користи. Избришете ја и поставете ги поставките повторно со fptool-admin. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 можат да ја менуваат и други корисници, па не се користи. Поправете ја со „chmod 600 %1“. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датотеката со поставки %1 не може да се прочита: %2. Поправете ја или избришете ја и поставете ги поставките повторно со fptool-admin. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не е обична датотека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>датотеката е поголема од %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се создаде папката %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правата на папката %1 не можат да се постават на 700. Ништо не е запишано; поставете ги со „chmod 700 %1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се запише %1. Проверете ги правата на папката и местото на дискот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинката за најава не е поставена. Поставете ја со наредбата „fptool-admin set-password“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Библиотеката libsodium не може да се иницијализира.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинката не смее да биде празна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема доволно меморија за пресметка на лозинката.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лозинката на операторот мора да има точно четири цифри.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодот за рачен трансфер мора да има точно четири цифри.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Најкусото време за одговор мора да биде од %1 до %2 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папката %1 не може да се провери: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не е папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папката %1 му припаѓа на друг корисник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папката %1 можат да ја менуваат и други корисници (поправете ја со „chmod 700 %1“)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последниот избран порт не може да се прочита: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изборот на порт не е запаметен за следното пуштање: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не е обична датотека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не е само ваша датотека: избришете ја</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 е преголема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>името на портот не може да се запише</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не се најде домашната папка (поставете HOME или XDG_STATE_HOME)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папката %1 не може да се направи: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема датотека %1. fptool ја бара setup.ini во папката од која е пуштен; пуштете го од папката со setup.ini или ставете ја таму, или пуштете го со „fptool --user-folder“: така работи во своја папка, која сам ја прави заедно со setup.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се прочита %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тоа е папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се отвори %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се најде домашната папка за работната папка на fptool: поставете HOME или XDG_DATA_HOME на апсолутна патека.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се направи работната папка %1: %2. Проверете ги правата на папките над неа, или поставете XDG_DATA_HOME на папка во која може да се пишува.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната папка %1 можат да ја менуваат и други корисници, а нејзините права не можат да се постават на 700: %2. Поставете ги со „chmod 700 %1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната папка %1 можеа да ја менуваат и други корисници: нејзините права се поставени на 700 (само за вас).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не е папка, а fptool ја користи како своја работна папка: преименувајте ја или отстранете ја таа датотека.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната папка %1 е симболична врска, а fptool работи само во своја папка. Отстранете ја врската („rm %1“) и пуштете го fptool повторно: тој ја прави папката сам.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната папка %1 му припаѓа на друг корисник. Преименувајте ја или отстранете ја, или поставете XDG_DATA_HOME на своја папка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната папка %1 можат да ја менуваат и други корисници. Поставете ги нејзините права со „chmod 700 %1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се направи %1: %2. Ставете таму setup.ini сами (на пример со редовите L:NE и Language:Macedonian).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се запише %1: %2. Ослободете простор на дискот и пуштете го fptool повторно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не може да се влезе во работната папка %1: %2. Проверете ги нејзините права.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Синтаксна грешка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невалидна команда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не се внесени дата и час</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема надворешен дисплеј</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грешка на печатачот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Општа грешка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не се користи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервиран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Преполнување на полиња во сумите</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недозволена команда во овој режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нулиран RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грешка во секачот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грешна лозинка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема хартија (клиентска)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Малку хартија (клиентска)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема хартија (контролна лента)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отворена е фискална сметка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Малку хартија (контролна лента)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отворена е нефискална сметка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дозволено печатење на документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грешка при запис во ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грешен запис во ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помалку од 50 записи во ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полна ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Преполна ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФУ е пуштен во експлоатација</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зададени даночни стапки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прог. се ид. бр. на ФУ и бр. на ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готова ФМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Број грешка на ФУ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грешна фискална лозинка!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дневниот извештај е преполнет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повеќе од 24 часа без дневен Z извештај.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не е пуштен дневен Z извештај.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Истечена крипто карта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>нема таква датотека или уред</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема дозвола</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>операцијата не е дозволена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уредот е зафатен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грешка при читање или запишување на уредот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема таков уред или адреса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема таков уред</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уредот не е сериска порта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема место на дискот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>квотата на дискот е исполнета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дискот е само за читање</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>истече времето за чекање</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уредот привремено не е достапен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>веќе постои</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тоа е папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дел од патеката не е папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>премногу симболички врски</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>името е предолго</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отворени се премногу датотеки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема доволно меморија</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неважечка вредност</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прекинато</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оштетена порака</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грешка во протоколот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системска грешка %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>нема доволно меморија</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>датотеката не може да се создаде</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>привремената датотека не може да се запише или прочита</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>датотеката не може да се запише до крај (дали има место на дискот?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>името на листот е подолго од 31 знак</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>името на листот содржи знак што не смее (: \ / ? * [ ])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>името на листот не смее да почнува или завршува со апостроф</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лист со тоа име веќе постои</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грешка %1 на библиотеката за табели</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се создаде во „%2“: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Листот не може да се вика „%1“: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема отворена работна книга.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Колоните %1 до %2 не може да се рашират: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се создаде: нема доволно меморија.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ќелијата (%1, %2) е надвор од листот.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ќелијата (%1, %2) не може да се пополни: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работната книга „%1“ не може да се зачува: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во „%1“ веќе има %2 работни книги со името „%3“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графиконот во „%1“ не може да се создаде: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нема доволно меморија.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продажба по групи на ДДВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датум</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Износ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Група А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Група Б</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Група В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Група Г</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
