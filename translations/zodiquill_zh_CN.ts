<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/screens/about_window.ui" line="+15"/>
        <source>Zodiquill icon</source>
        <translation>Zodiquill 图标</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zodiquill is a combination if Chinese animal sign and Western star sign readings in one easy program. From your name, your sex and your date of birth it finds your animal sign in the Chinese calendar and your sun sign in the Western zodiac, and it reports the characteristics of each. Read about your ruling planet, your lucky colours and your best matches, and understand your positive and negative traits.</source>
        <translation>Zodiquill 将中国生肖与西方星座合而为一，简单易用。根据您的姓名、性别和出生日期，它会找出您在中国农历中的生肖和在西方黄道十二宫中的太阳星座，并介绍两者的特点。了解您的守护星、幸运色和最佳配对，认识自己的优点与缺点。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click here to visit {home}</source>
        <translation>点击这里访问 {home}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click here for more details.</source>
        <translation>点击这里了解详情。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ChineseAnimal</name>
    <message>
        <location filename="../src/content/chinese_animal_data.cpp" line="+124"/>
        <location line="+51"/>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Dragon, Monkey</source>
        <translation>龙、猴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>马</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbuncle, Red Garnet</source>
        <translation>紫牙乌、红石榴石</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+34"/>
        <source>Yin (positive)</source>
        <translation>阴（正）</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+171"/>
        <source>Winter</source>
        <translation>冬季</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are considered to be witty and charming people. Legend says the Rat won the great race of the animals by riding on the Ox&apos;s back and leaping ahead at the finish, and the same quick thinking is yours. A chance that others overlook rarely slips past you. As the sign that opens the zodiac, you like to be first, and you usually have a plan ready before anybody else has finished talking. Winter is your season, and you prepare for it well: you save steadily, waste nothing and keep something in reserve for the lean months ahead. You can spot a bargain or a fake across a crowded market. Your family can count on your fierce devotion and on your resourcefulness in hard seasons.</source>
        <extracomment>Rat: positive traits</extracomment>
        <translation>人们公认您机智又迷人。传说在动物们的那场大赛跑中，老鼠骑在牛背上，到终点时纵身一跃，抢先落地，赢得了第一；您也有着同样敏捷的头脑。别人忽略的机会，很少能从您眼前溜走。鼠是十二生肖之首，您也喜欢抢先一步，往往别人话还没说完，您的计划就已经准备好了。冬季是您的季节，您也总能为它未雨绸缪：稳步积蓄，从不浪费，为日后青黄不接的月份留好余粮。隔着熙熙攘攘的集市，您也能一眼认出哪件是便宜好货、哪件是冒牌货。家人可以倚靠您毫无保留的忠诚，也可以倚靠您在艰难岁月里的足智多谋。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may become greedy. The instinct that fills your winter store can go on filling it long after the cupboard is full, and you may find it hard to part with anything. Midnight, the Rat&apos;s own hour, often finds you awake and scheming. Because you notice everything, you also notice other people&apos;s weak points, and gossip is a temptation you do not always resist. You may also keep a private tally of every favor you are owed. Your eye for advantage can make friends wonder whether you like them or just find them useful. When you feel trapped, you bite back fast and hard.</source>
        <extracomment>Rat: negative traits</extracomment>
        <translation>您可能会变得贪心。那份为冬天囤粮的本能，在储藏柜早已塞满之后仍可能停不下来，您也可能什么东西都舍不得放手。子夜是鼠自己的时辰，这时您常常还醒着，暗自盘算。正因为您什么都看在眼里，别人的弱点也逃不过您的眼睛，而说长道短是一种您未必总能抵挡的诱惑。您还可能在心里默默记着别人欠您的每一份人情。您对利益的敏锐，会让朋友怀疑您究竟是喜欢他们，还是只觉得他们有用。一旦觉得被逼入绝境，您会又快又狠地反咬一口。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake, Rooster</source>
        <translation>蛇、鸡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goat</source>
        <translation>羊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>紫罗兰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Onyx</source>
        <translation>白玛瑙</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Winter</source>
        <translation>冬末</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders. You are smart and charming. Your leadership is of the quiet kind, though: people follow you because you walk the furrow first and never ask them to carry a load you would not carry yourself. In the old story of the great race, the Ox carried the Rat across the river without complaint, and your kindness is just as modest and just as useful. Like a farmer in late winter waiting for the soil to soften, you prepare carefully, then work with a stamina that outlasts everyone near you. Once you agree to a task, you will see it through to the end. Fashions come and go without moving you, and you judge ideas by whether they work rather than by who suggested them. At home you are a steady provider who mends whatever is broken and keeps the household running smoothly. Your calm manner hides real warmth, and the few true friends you admit into your confidence can rely on your support for a lifetime.</source>
        <extracomment>Ox: positive traits</extracomment>
        <translation>您是天生的领袖，聪明而有魅力。不过，您的领导力是安静的那一种：人们追随您，是因为您总是第一个下地扶犁，从不让别人去挑一副您自己都不愿挑的担子。在那场大赛跑的古老故事里，牛毫无怨言地驮着老鼠渡过了河；您的善良也同样朴实无华，同样实实在在。就像冬末等待土地解冻的农夫，您会仔细做好准备，然后埋头苦干，耐力比身边任何人都持久。一件事一旦答应下来，您就一定会做到底。潮流来来去去，您却不为所动；评判一个想法，您看的是它行不行得通，而不是谁提出的。在家里，您是可靠的顶梁柱，哪里坏了就修哪里，把一家人的日子打理得井井有条。您沉稳的外表下藏着真挚的温情，少数能走进您内心的知己，一辈子都可以依靠您的支持。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not feel comfortable in crowds, and small talk with new people tires you out. Hurry you, and you slow down on purpose: a deadline set by someone else feels like a goad, and arguing with you feels like pushing a cart uphill. You may take a playful joke too seriously and feel slighted. Feelings are hard for you to put into words, and you may show love through chores and repairs while your partner waits for a kind word. You may also work yourself to exhaustion rather than admit, even to yourself, that a load is too heavy.</source>
        <extracomment>Ox: negative traits</extracomment>
        <translation>人多的场合让您不自在，和陌生人寒暄闲聊也会让您疲惫。别人一催，您反而故意放慢脚步：别人定下的期限在您看来就像赶牛的刺棒，而跟您争论，就像推着一辆车往坡上走。一句善意的玩笑，您可能会太当真，觉得受了轻慢。您很难把感情说出口，也许会用做家务、修修补补来表达爱意，而伴侣却还在等一句暖心的话。您还可能宁可把自己累垮，也不愿承认——哪怕只是对自己承认——肩上的担子太重了。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uranus</source>
        <translation>天王星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse, Dog</source>
        <translation>马、狗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>猴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>蓝宝石</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+35"/>
        <source>Yang (Negative)</source>
        <translation>阳（负）</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Early Spring</source>
        <translation>初春</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders and have an infectious zeal for life. Chinese tradition calls the Tiger the king of the mountain and embroiders its face on children&apos;s shoes and caps as a guardian, and protection is your gift too: when someone weaker is bullied, you step in first and count the cost afterwards. Early spring is yours, the time when the first thunder breaks the winter&apos;s cold. Daring and open-handed, you would rather attempt something grand and fall short than never try. Authority does not frighten you, and you will question a powerful person as readily as a friend. Friends love your warmth, your ready laughter and the generous praise you give each honest effort. With a cause worth fighting for, you will gladly pour every ounce of strength into it.</source>
        <extracomment>Tiger: positive traits</extracomment>
        <translation>您是天生的领袖，对生活怀着富有感染力的热情。中国传统称虎为“山中之王”，还把虎头绣在孩子的鞋帽上，用来守护孩子；保护他人也正是您的天赋：每当弱者受欺负，您总是第一个挺身而出，事后才去考虑代价。初春属于您，那是第一声春雷打破冬寒的时节。您大胆又慷慨，宁可尝试一番宏大的事业而功亏一篑，也不愿从不尝试。权威吓不倒您，您敢质疑位高权重的人，就像质疑朋友一样毫不迟疑。朋友们喜爱您的热忱、爽朗的笑声，以及您对每一份真诚努力的慷慨赞美。遇到值得为之奋斗的事业，您会乐意倾尽全力。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have a very short temper, and the pounce usually precedes the thought. Impatience pushes you to leap at decisions that deserve a night&apos;s sleep. You resist rules and resent being managed, even by someone who is right. Pride makes an apology difficult, and you may retreat into a stony silence instead. Your appetite for danger can put money, health or friendships at stake when the thrill of the chase is all you can see. Power struggles attract you, and a friendly rival may become an enemy to be beaten.</source>
        <extracomment>Tiger: negative traits</extracomment>
        <translation>您的脾气非常急，往往先扑上去，后动脑子。急躁会推着您匆忙做出本该睡一晚再定的决定。您抗拒规矩，讨厌受人管束，哪怕管您的人是对的。自尊心让您很难开口道歉，您可能宁愿躲进冷冰冰的沉默里。当您眼里只剩下追逐的刺激时，对冒险的渴望可能会让您的钱财、健康或友谊陷入险境。权力之争对您颇有吸引力，一个友好的对手也可能变成非击败不可的敌人。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Goat, Pig</source>
        <translation>羊、猪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rooster</source>
        <translation>鸡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Green</source>
        <translation>淡绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chrysolite</source>
        <translation>贵橄榄石</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Spring</source>
        <translation>仲春</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very softhearted people, and you handle every person and every creature with care. In Chinese legend a rabbit lives on the moon, patiently pounding herbs for a medicine of long life, and your kindness has that same calm, healing patience. You belong to mid spring, the time of blossoms and soft rain, and your manners have the same mildness. Your taste is subtle, and a walled garden or an old book restores you. Tact is one of your best gifts: you can break bad news so gently, when you must, that the listener thanks you for it. A wise rabbit, the proverb says, keeps three burrows, and you plan ahead, so a setback seldom catches you unprepared. A keen observer of people, you notice the guest left out and draw them in.</source>
        <extracomment>Rabbit: positive traits</extracomment>
        <translation>您心肠非常软，对待每一个人、每一个生灵都小心呵护。中国传说中，月亮上住着一只玉兔，耐心地捣着长生不老的仙药；您的善良也有那份从容、抚慰人心的耐心。您属于仲春，那是花开时节、细雨绵绵，您的举止也同样温和。您的品味含蓄雅致，一座围墙环绕的庭院或一本旧书就能让您恢复元气。圆融得体是您最可贵的天赋之一：必须传达坏消息时，您能说得那样委婉，听的人反倒要感谢您。俗话说“狡兔三窟”，您也懂得未雨绸缪，所以挫折很少让您措手不及。您善于观察人，总能注意到被冷落的客人，把他们拉进大家的谈话中来。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are dependent on others. Before an important choice you may ask five friends for their advice and then still wait for someone else to decide. Open confrontation frightens you, so you may agree to things you do not want, or slip away quietly rather than say no, while an unspoken problem grows larger. Your refined taste can make you a little snobbish about people whose manners are rougher than yours, and you may keep them at bay. The caution that protects you can also become timidity, and some good chances pass by while you are still checking the exits.</source>
        <extracomment>Rabbit: negative traits</extracomment>
        <translation>您容易依赖别人。做重要决定之前，您可能会向五个朋友征求意见，然后还是等着别人替您拿主意。正面冲突让您害怕，所以您可能会答应自己并不想做的事，或者宁可悄悄走开也不肯说“不”，而那个没说出口的问题却越变越大。品味讲究的您，可能有点看不起举止不如您文雅的人，对他们敬而远之。保护您的那份谨慎，也可能变成胆怯；当您还在查看退路时，一些好机会已经悄悄溜走了。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+120"/>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Rat, Monkey</source>
        <translation>鼠、猴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>绿松石色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amethyst</source>
        <translation>紫水晶</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Spring</source>
        <translation>春末</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a very powerful sign, the only creature of the twelve that comes from legend rather than from the farm or the forest. For centuries the dragon was the emblem of emperors and the bringer of spring rain, and people born in its year are believed to carry unusual luck. Large goals attract you, and small, safe ones bore you. Your imagination works on a grand scale, so you can picture a whole enterprise before the first stone is laid. You are frank in speech and open in your dealings, with no patience for intrigue. When friends are in need, you give generously and keep no accounts. In festival dances the dragon chases a flaming pearl; you chase your dreams with equal zest. Your vitality seldom fades, and in a crisis you take charge without waiting to be asked. Others may envy your good fortune without seeing how hard you work.</source>
        <extracomment>Dragon: positive traits</extracomment>
        <translation>您的生肖极具力量，是十二生肖中唯一来自传说、而非来自农田或山林的动物。千百年来，龙一直是帝王的象征，也是带来春雨的神灵，人们相信龙年出生的人天生带着不同寻常的好运。远大的目标吸引您，小而稳妥的目标则让您觉得乏味。您的想象力气魄宏大，第一块基石还没奠下，整项事业的全貌就已在您眼前。您说话坦率，待人处事光明磊落，对阴谋诡计毫无耐心。朋友有难时，您慷慨解囊，从不记账。节庆舞龙时，龙总追逐着一颗火焰宝珠；您追逐梦想，也带着同样的热情。您的活力很少衰退，遇到危机时，不等别人开口，您就会挺身而出，主持大局。别人也许会羡慕您的好运，却看不到您付出了多少努力。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be considered to talk too much, especially when a subject excites you and you forget that a conversation has two sides. Pride is the dragon&apos;s traditional fault, and like an emperor you may expect your wishes to be met before you have voiced them. Your standards are so high that colleagues feel they can never quite satisfy you. Impatience can make you brush aside careful objections that would have saved you trouble. When things go wrong, your first instinct is to look for someone else to blame. Grand promises tempt you, and you may make more of them than anyone could keep. A dragon chasing the pearl seldom looks down at the ground, and when a project outgrows its budget, you push on regardless, sure that it will end well.</source>
        <extracomment>Dragon: negative traits</extracomment>
        <translation>别人可能觉得您话太多，尤其是谈到让您兴奋的话题时，您会忘了交谈是双方的事。骄傲是龙的传统缺点，您可能像帝王一样，期望自己的心愿还没说出口就已经有人办妥。您的标准太高，同事总觉得怎么也达不到您的要求。急躁可能让您把那些本可以替您省去麻烦的审慎意见置之不理。事情出了差错，您的第一反应是找别人来担责。宏大的承诺对您很有诱惑力，您许下的可能比任何人能兑现的都多。追逐宝珠的龙很少低头看看地面；项目超出了预算，您仍会一往无前，坚信结局一定圆满。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Ox, Rooster</source>
        <translation>牛、鸡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger, Pig</source>
        <translation>虎、猪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mossagate</source>
        <translation>苔纹玛瑙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin (Positive Energy)</source>
        <translation>阴（正能量）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early Summer</source>
        <translation>初夏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are usually very popular with people. Your charm is quiet rather than loud: you listen closely, speak with care and remember what others tell you. The Snake is the sign of wisdom, and your understanding often runs deeper than your words reveal. Flattery and tricks seldom work on you, for you sense hidden motives quickly. Elegance comes naturally to you, in your clothes, your home and your words. A snake sheds a skin it has outgrown, and you too can slip out of an old habit or an outgrown role and start again. Early summer sets your pace: warm, unhurried and watchful, like a long afternoon in May. The Snake is called the little dragon, and you have a small dragon&apos;s patient power. When a problem calls for strategy, not force, people bring it to you.</source>
        <extracomment>Snake: positive traits</extracomment>
        <translation>您通常很受欢迎。您的魅力安静而不张扬：您认真倾听，措辞谨慎，别人告诉您的事，您都记在心里。蛇是智慧的象征，您的领悟往往比您的言语所流露的更深。奉承和花招对您很少奏效，因为您很快就能察觉背后的用心。优雅对您来说浑然天成，体现在衣着、居家和谈吐之中。蛇会蜕去已经不合身的旧皮，您也能摆脱一个旧习惯或一个不再适合的角色，重新开始。初夏定下了您的节奏：温暖、从容、警觉，就像5月里一个悠长的午后。蛇被称为“小龙”，您也有小龙那种沉得住气的力量。遇到需要谋略而非蛮力的难题时，人们会来找您。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too lazy in nature. Like a snake basking on a warm stone, you can spend a long afternoon doing nothing in particular, and chores that bore you may wait for weeks. You keep your plans hidden, sometimes even from the people who need to know them, and secrecy can become a habit. Early mornings and brisk exercise hold little appeal for you. Charm is a powerful tool in your hands, and you may be tempted to use it to steer people without their noticing. You rarely forget an injury: you may wait calmly, sometimes for years, for a moment to settle the account. You may be sparing with praise, even to those who have earned it.</source>
        <extracomment>Snake: negative traits</extracomment>
        <translation>您天性可能有些懒散。就像在暖石上晒太阳的蛇，您能一整个漫长的下午什么正经事也不干，让您厌烦的家务也许一拖就是好几个星期。您把计划藏在心里，有时连需要知道的人都瞒着，而保密可能会变成一种习惯。早起和运动健身对您没什么吸引力。魅力在您手里是一件强大的工具，您可能忍不住用它在别人不知不觉间左右他们。您很少忘记受过的伤害：您可能会平静地等待，有时一等就是好几年，只为等一个算账的时机。您可能吝于赞美，哪怕对方当之无愧。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Tiger, Dog</source>
        <translation>虎、狗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat</source>
        <translation>鼠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beryl</source>
        <translation>绿柱石</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Summer</source>
        <translation>仲夏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have commanding presence amongst people. When you walk into a gathering, heads turn, and people look to you to set the pace. The Horse belongs to midsummer and to noon, the brightest hour of the day, and you burn at the same full strength. &apos;Success on the horse&apos;s arrival&apos; is a Chinese wish for a quick victory, and you do tend to win quickly whenever you set out with conviction. You need room to run: a fenced life, however comfortable, makes you restless, and the freedom to choose your own road matters more to you than status. You speak plainly, and people like knowing that your friendliness hides no agendas. Quick hands and feet make you a natural at sport, dance or any craft that needs speed. From an early age you prefer to stand on your own feet.</source>
        <extracomment>Horse: positive traits</extracomment>
        <translation>您在人群中自带威仪。您一走进聚会，众人便纷纷侧目，等着由您来定下节奏。马属于仲夏，也属于正午——一天中最明亮的时辰，而您的生命也燃烧得同样炽烈。“马到成功”是中国人祝愿旗开得胜的吉语，而只要您满怀信念地出发，确实往往很快就能取胜。您需要奔跑的空间：被围栏圈住的生活，再舒适也会让您坐立不安；能自由选择自己的道路，对您来说比地位更重要。您说话直来直去，人们也喜欢您的友善背后没有任何算计。手脚灵活让您天生擅长运动、舞蹈或任何讲究速度的技艺。您从小就喜欢自立。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You feel inferior in your group at moments nobody would guess, and your brilliant public manner can be a way of hiding that doubt. Patience is not your strength: a slow meeting or careful plan can make you fidget. Freedom matters so much to you that commitment may feel like a harness, and partners can be left unsure where they stand. Your plain speaking can gallop into bluntness. When a new adventure calls, you may change course overnight and leave others to adjust.</source>
        <extracomment>Horse: negative traits</extracomment>
        <translation>在谁也想不到的时刻，您会在群体中感到自卑，而您在人前光彩夺目的样子，可能正是掩饰这份怀疑的方式。耐心不是您的长处：一场拖沓的会议或一份周密的计划都可能让您坐不住。自由对您太重要了，承诺可能让您觉得像套上了挽具，伴侣也可能弄不清自己在您心里的位置。您的直言快语一旦脱了缰，就成了生硬莽撞。新的冒险一召唤，您可能一夜之间就改变方向，留下别人去适应。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit, Pig</source>
        <translation>兔、猪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ox</source>
        <translation>牛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink, Purple</source>
        <translation>粉色、紫色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Emerald</source>
        <translation>祖母绿</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+35"/>
        <location line="+34"/>
        <source>Yin (Positive)</source>
        <translation>阴（正）</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>End of Summer</source>
        <translation>夏末</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a charming personality. Gentleness is your strongest quality, and people relax in your company without quite knowing why. You see beauty where others see only the ordinary, and many people of the Goat year find their calling in art, music or crafts. In Chinese art, three goats together wish a household good fortune and peace for the new year, and your presence brings a home the same quiet blessing. The Goat is a creature of the flock, and you thrive in a close, peaceful circle where everyone helps one another. Competition for its own sake holds little interest for you; you would rather share the harvest than win a prize. Any friend in distress will find you a patient and tender listener. A mountain goat on a dry hillside at summer&apos;s end is tougher than it looks, and so are you.</source>
        <extracomment>Goat: positive traits</extracomment>
        <translation>您有着迷人的个性。温柔是您最突出的品质，人们和您在一起时会不知不觉地放松下来。别人只看到平凡的地方，您却能发现美；许多羊年出生的人在艺术、音乐或手工艺中找到了自己的天职。在中国艺术中，三只羊画在一起，寓意“三羊开泰”，祝愿家宅在新的一年里吉祥安宁；您的存在也为家中带来同样静谧的福气。羊是群居的动物，在一个亲密、和睦、人人互相帮助的小圈子里，您最能如鱼得水。为竞争而竞争对您没有多大吸引力；比起赢得奖品，您更愿意与人分享收成。任何陷入困境的朋友，都会发现您是一个耐心而体贴的倾听者。夏末干旱山坡上的山羊，远比看上去坚韧，您也是如此。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are always complaining about everything. So it can seem to a friend who hears about the drafty room, the delayed train and the rude waiter in a single evening. Worry tints your view of the future, and you may expect a storm under a clear sky. Timetables mean little to you, and friends may wait at the theater while you finish one more sketch. Envy may stir in you when friends seem to enjoy an easier life than you do. Left out, you may withdraw and sulk. A harsh word can cloud your whole week.</source>
        <extracomment>Goat: negative traits</extracomment>
        <translation>您总是对什么都抱怨。至少在某位朋友看来是这样：仅仅一个晚上，这位朋友就听您数落了漏风的房间、晚点的火车和无礼的服务员。忧虑给您对未来的看法蒙上了一层阴影，晴空之下，您也可能担心会有风暴。时间表对您意义不大，朋友们可能在剧院门口等着，而您还想再画完一幅速写。看到朋友的日子似乎比您过得轻松，您心里可能会泛起嫉妒。被冷落时，您可能会躲到一边生闷气。一句重话就能让您整个星期都闷闷不乐。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat, Dragon</source>
        <translation>鼠、龙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>虎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow, Gold</source>
        <translation>黄色、金色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Early Autumn</source>
        <translation>初秋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love having a ball of a time. Fun follows you wherever you go, and your mischief is almost always good-natured. Your patron might well be the Monkey King of the old Chinese novel, who outwitted gods and demons with his tricks, and who could change into seventy-two different shapes.</source>
        <extracomment>Monkey: positive traits</extracomment>
        <translation>您热爱尽情玩乐。欢乐走到哪里都跟着您，您的恶作剧也几乎总是出于善意。您的守护神大概非中国古典小说里的美猴王莫属——他凭着种种妙计戏弄过神仙和妖魔，还会七十二般变化。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a showoff and the center of attraction. Yet your audience seldom minds, because your stories are genuinely funny and you play your tricks with a wink rather than with malice. Your mind is the quickest in the zodiac: you solve a puzzle while others are still reading the question. New gadgets, games and skills come easily to you, and you learn by taking things apart to see how they work. When a plan fails, you improvise another one within minutes. In early autumn, when orchards hang heavy with ripe fruit, you feel most alive, and you gather ideas the way a monkey gathers fruit, quickly and with both hands. A problem that nobody else can crack is, to you, simply a game, and usually one you win.</source>
        <extracomment>Monkey: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>您也许爱出风头，总是众人瞩目的焦点。不过观众很少介意，因为您讲的故事确实好笑，您捉弄人时也总带着俏皮的眼色，而不是恶意。您的头脑在十二生肖中转得最快：别人还在读题，您已经解开了谜题。新玩意儿、新游戏、新技能，您都一学就会，而且喜欢把东西拆开，看看它是怎么运作的。计划一落空，几分钟之内您就能临场想出另一个。初秋时节，果园里挂满沉甸甸的熟果，这时的您最有活力；您收集点子，就像猴子摘果子一样，眼疾手快，两手并用。一个别人都解不开的难题，在您看来不过是一场游戏，而且通常是您赢。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are never serious about issues. A joke can slip out at the very moment a friend needs sympathy, and you may laugh off a warning. Cleverness tempts you to take shortcuts that others would avoid. You can be vain about your wits and scornful of slow minds. A small deception may seem harmless to you when it makes a story better or a deal sweeter. Like the Monkey King, you sometimes need a hard lesson before you accept any limit.</source>
        <extracomment>Monkey: negative traits</extracomment>
        <translation>您对什么事都不太认真。朋友正需要安慰的时候，您可能偏偏冒出一句玩笑；别人提醒您当心，您也可能一笑置之。聪明让您忍不住去走别人会避开的捷径。您可能为自己的机智而自负，瞧不起反应慢的人。如果一点小小的欺瞒能让故事更精彩、交易更划算，您可能会觉得无伤大雅。就像美猴王一样，您有时非得吃一次大苦头，才肯接受任何约束。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ox, Dragon, Snake</source>
        <translation>牛、龙、蛇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit</source>
        <translation>兔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peach, Apricot</source>
        <translation>蜜桃色、杏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin Jasper</source>
        <translation>粉红碧玉</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Autumn</source>
        <translation>仲秋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a good decision maker and hard worker. An old Chinese saying credits the rooster with five virtues: the crown of a scholar, the spurs of a soldier, the courage to fight, the kindness to share food and the faithfulness to crow at dawn without fail. Each shows in you. Your eye for detail is keen, and you notice the missing comma or the crooked picture at a glance. An untidy plan offends you, and you are never late. In discussion you are candid and never hide your opinion, even from your superiors. Appearance matters to you, and your style is usually bold and memorable. Your orderly mind belongs to mid autumn, when farmers weigh the harvest and settle the year&apos;s accounts.</source>
        <extracomment>Rooster: positive traits</extracomment>
        <translation>您善于决断，又勤劳肯干。中国古语说鸡有“五德”：头上的冠象征文士，脚上的距象征武士，敢于迎敌是勇，得食呼伴是仁，按时报晓、从不失时是信。这五种品德，在您身上都看得到。您观察细致入微，漏掉的逗号、挂歪的画，您一眼就能发现。杂乱无章的计划让您看不顺眼，您也从不迟到。讨论问题时，您坦诚直率，从不隐瞒自己的看法，即使面对上司也是如此。您很注重外表，风格通常大胆而令人难忘。您那井井有条的头脑属于仲秋，那正是农人称量收成、结清一年账目的时节。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very impractical and only proud. The two faults feed each other: because you care so much about how things look, you may spend hours polishing the cover of a report that nobody will read, or choose a handsome plan over a plain one that works. A scholar&apos;s crown can make you a schoolmaster: your corrections sting even when they are quite right. You crow loudly about each success and find it painful to admit even a small mistake.</source>
        <extracomment>Rooster: negative traits</extracomment>
        <translation>您很不切实际，又十分骄傲。这两个缺点互相助长：因为您太在意事物的外表，您可能会花几个小时去打磨一份没人会读的报告的封面，或者选一个好看的方案，而不选那个朴素却可行的方案。那顶“文士之冠”可能让您变成好为人师的教书先生：您的纠正即使完全正确，也让人听了刺耳。每取得一次成功，您都要高声啼叫一番，而承认哪怕一个小错误，都让您觉得难受。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tiger, Horse</source>
        <translation>虎、马</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>龙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Yellow</source>
        <translation>淡黄色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>钻石</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>You are a trustworthy and faithful person. The Chinese say a dog never turns away from a poor home, and your loyalty has the same quality: it does not depend on anyone&apos;s wealth or rank. You stand guard over the people you love, and strangers who mean them harm will find you alert and fearless. Justice is dear to you. Where you see an injustice, at work, in your street or in the wider world, you feel obliged to act, and you often champion people who cannot speak for themselves. You never flatter and never boast, so your praise, when it comes, is worth the wait. When trouble strikes, you stay calm, and you are the last to leave a friend&apos;s side. Friendships you made as a child may still be among your closest, for you tend them well.</source>
        <extracomment>Dog: positive traits</extracomment>
        <translation>您值得信赖，忠心耿耿。中国人说“狗不嫌家贫”，您的忠诚也是如此：它不取决于任何人的财富或地位。您守护着所爱的人，心怀恶意的陌生人会发现您警觉而无畏。您珍视正义。无论是在工作中、在您住的街上，还是在更广阔的世界里，只要看到不公，您就觉得有责任采取行动，还常常为那些无法为自己发声的人挺身而出。您从不奉承，也从不吹嘘，所以您的称赞虽然来得不易，却值得等待。危难来临时，您保持冷静，总是最后一个离开朋友身边的人。儿时结交的朋友，可能至今仍是您最亲密的朋友之一，因为您用心维系着这些友谊。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not trust anyone. Until people have proven themselves, you keep them at arm&apos;s length, and the test takes years. A watchdog barks at every sound in the dark, and your mind can be just as alert, reading a threat into a friendly knock. Loyalty can blind you, and you may defend a friend&apos;s mistakes long after others have seen them. When you meet unfairness, your sharp tongue can make a quarrel worse. You may also see people in black and white, and a friend who errs once may find the door closed.</source>
        <extracomment>Dog: negative traits</extracomment>
        <translation>您谁都不信任。在别人证明自己之前，您总与他们保持距离，而这场考验要持续好几年。看门狗听到黑暗中的任何声响都会吠叫，您的心思也同样警觉，连一声友好的敲门都可能被您当成威胁。忠诚可能蒙蔽您的双眼，别人早已看清朋友的错，您可能还在为之辩护。遇到不公时，您言辞尖刻，可能让争吵愈演愈烈。您还可能把人看得非黑即白，朋友只犯一次错，也许就会发现您的大门已经关上。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rabbit, Goat</source>
        <translation>兔、羊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>黄玉</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Early Winter</source>
        <translation>初冬</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intelligent and love challenges. A puzzle, a hard climb or a new craft draws you in, and you keep at it cheerfully after others give up. In the old legend of the animals&apos; race, the Pig arrived last, unhurried and content, and still won its place; you too reach your goals in your own good time. You take people at their word, honest to the point of innocence. Hospitality is one of your great pleasures; your door stays open, and every guest finds a warm, easy welcome. You forgive readily and seldom hold a grudge for long. When families gather by the fire in early winter, yours is the house they choose.</source>
        <extracomment>Pig: positive traits</extracomment>
        <translation>您聪明，喜欢挑战。一道谜题、一段艰难的攀登或一门新手艺都会吸引您，别人放弃之后，您仍乐呵呵地坚持下去。在动物赛跑的古老传说中，猪不慌不忙、心满意足地最后一个到达，依然赢得了自己的位置；您也一样，会按自己的节奏从容抵达目标。别人说什么您都信，诚实得近乎天真。热情待客是您的一大乐趣；您家的大门总是敞开，每位客人都能感受到温暖而自在的欢迎。您很容易原谅别人，很少长久记仇。初冬时节，一家人围炉相聚，大家挑中的总是您家。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too materialistic. A beautiful coat or a new gadget can take money meant for something more urgent. Your trust in others can be naive, and any smooth talker may find you an easy target. On a gray day, a shopping trip may be your first comfort, and your cupboards fill faster than your savings. You may take on other people&apos;s debts and troubles as your own and end up carrying far more than your fair share.</source>
        <extracomment>Pig: negative traits</extracomment>
        <translation>您可能过于看重物质。一件漂亮的外套或一件新玩意儿，就可能花掉本该用在更急需之处的钱。您对别人的信任可能有些天真，任何花言巧语的人都可能把您当成容易得手的目标。在阴沉的日子里，逛街购物也许是您最先想到的安慰，于是您的柜子满得比存款还快。您可能把别人的债务和烦恼当成自己的揽下来，最后背负的远远超过您应承担的那一份。</translation>
    </message>
</context>
<context>
    <name>ChineseElement</name>
    <message>
        <location line="+7"/>
        <source>You are very focused and confident. Autumn&apos;s white frost, the west wind and the harvest blade all belong to Metal, and so does righteousness, its virtue: your will cuts through doubt as a sickle cuts through ripe grain. Struck, fine metal rings true. Good steel keeps its edge by knowing where to give.</source>
        <extracomment>Metal: the element&apos;s paragraph</extracomment>
        <translation>您非常专注，充满自信。秋天的白霜、西风和收割的镰刃都属于金，金的德行“义”也是如此：您的意志斩断疑虑，就像镰刀割过成熟的庄稼。好金属一经敲击，便铮然作响，声音纯正。好钢之所以能保持锋利，是因为它懂得该在何处退让。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the fluidity of water, and, like water, you are stronger than you look. Picture a river in winter, running black and quiet under the ice toward the north: still on the surface, never still below. Standing water grows stale, and so would you without a goal. Wisdom, the virtue of Water, is yours, and few see how deep it runs.</source>
        <extracomment>Water: the element&apos;s paragraph</extracomment>
        <translation>您有水一般的灵动，也像水一样，比看上去更强大。想象一条冬天的河流，在冰层下幽暗而静默地向北流去：表面平静，底下却从未停歇。死水会腐坏，您若没有目标也会如此。智慧是水的德行，它属于您，而很少有人看得出它有多深。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very confident about yourself. That confidence is a sapling&apos;s: it reaches for the sky without asking permission. Each spring, as the sun rises in the east and the hills turn green, Wood returns. Like a young tree, you can bend in the wind without breaking. Wood&apos;s virtue is benevolence, and you give help freely to anyone in need. A tree that spreads in every direction bears little fruit, and your plans thrive when pruned.</source>
        <extracomment>Wood: the element&apos;s paragraph</extracomment>
        <translation>您对自己非常有信心。那是一棵树苗的自信：它伸向天空，从不需要谁来允许。每年春天，太阳从东方升起，山峦转绿，木便回来了。您就像一棵小树，能在风中弯腰而不折断。木的德行是“仁”，您乐于帮助任何有需要的人。向四面八方乱长的树结不了多少果子，您的计划也要经过修剪才能茁壮。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have an impulsive nature. Fire burns in you as it burns in the southern sky at midsummer, eager and bright. Red, its color, belongs to weddings and festivals. Its virtue is propriety, the art of courtesy and fitting ceremony, and that art is what turns your heat into warmth. Without it, a spark may grow into a blaze that burns friend and foe alike.</source>
        <extracomment>Fire: the element&apos;s paragraph</extracomment>
        <translation>您天性冲动。火在您心中燃烧，就像在仲夏南方的天空中燃烧一样，热切而明亮。火的颜色是红色，属于婚礼和节庆。火的德行是“礼”，即待人谦恭、仪式得体的艺术，正是这门艺术把您的炽热化为温暖。没有它，一点火星也可能烧成燎原大火，不分敌友，一概吞没。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are more logical than emotional in nature. At the center of the compass stands Earth, ruler of late summer; its color is yellow. Reason, not mood, guides you, so people rely on you: trust is Earth&apos;s virtue, and friends build on your word as on firm ground. Only beware of ground so hard that nothing new will grow.</source>
        <extracomment>Earth: the element&apos;s paragraph</extracomment>
        <translation>您天性理性多于感性。土位居罗盘的中央，主管长夏；它的颜色是黄色。引导您的是理智而不是情绪，所以人们信赖您：土的德行是“信”，朋友们以您的承诺为根基，就像在坚实的土地上建房。只是要当心，别让土地硬得长不出任何新东西。</translation>
    </message>
</context>
<context>
    <name>ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>访问热门在线占星论坛 {site}，加入讨论。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Chinese Sign</source>
        <translation>您的生肖</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your Chinese Element</source>
        <translation>您的五行</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>About your element</source>
        <translation>关于您的五行</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>您的出生日期</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ruling Planet</source>
        <translation>守护星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>优点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Color</source>
        <translation>幸运色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>GemStone</source>
        <translation>宝石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Energy</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Seasons</source>
        <translation>幸运季节</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Month</source>
        <translation>幸运月份</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Most Compatible Sign</source>
        <translation>最相配的生肖</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Least Compatible Sign</source>
        <translation>最不相配的生肖</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>同生肖的名人</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/command_line.cpp" line="+89"/>
        <source>Usage: zodiquill</source>
        <translation>用法：zodiquill</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gives a Chinese zodiac or Western star-sign reading from a name, a sex and
a date of birth. A saved reading (a .chi or .str file) given on the command
line opens at once; when Zodiquill is already running, it opens there.</source>
        <translation>根据姓名、性别和出生日期给出中国生肖或西方星座解读。
命令行中给出的已保存记录（.chi 或 .str 文件）会立即打开；
如果 Zodiquill 已在运行，则在已运行的窗口中打开。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the version of Zodiquill and exits.</source>
        <translation>显示 Zodiquill 的版本并退出。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>record</source>
        <comment>the argument&apos;s name in the usage</comment>
        <translation>记录文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>要打开的已保存记录：.chi（中国生肖）或 .str（西方星座）文件。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>最多只能指定一个已保存的记录。</translation>
    </message>
</context>
<context>
    <name>FamousPerson</name>
    <message>
        <location filename="../src/content/chinese_animal_data.cpp" line="-320"/>
        <source>Scarlett Johansson</source>
        <translation>斯嘉丽·约翰逊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zendaya</source>
        <translation>赞达亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark Zuckerberg</source>
        <translation>马克·扎克伯格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cameron Diaz</source>
        <translation>卡梅隆·迪亚兹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haruki Murakami</source>
        <translation>村上春树</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barack Obama</source>
        <translation>巴拉克·奥巴马</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meryl Streep</source>
        <translation>梅丽尔·斯特里普</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>George Clooney</source>
        <translation>乔治·克鲁尼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ichiro Suzuki</source>
        <translation>铃木一朗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simone Biles</source>
        <translation>西蒙·拜尔斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Princess Diana</source>
        <translation>戴安娜王妃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malala Yousafzai</source>
        <translation>马拉拉·优素福扎伊</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Leonardo DiCaprio</source>
        <translation>莱昂纳多·迪卡普里奥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penelope Cruz</source>
        <translation>佩内洛普·克鲁兹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tom Cruise</source>
        <translation>汤姆·克鲁斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demi Moore</source>
        <translation>黛米·摩尔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usain Bolt</source>
        <translation>尤塞恩·博尔特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Yeoh</source>
        <translation>杨紫琼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angelina Jolie</source>
        <translation>安吉丽娜·朱莉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andy Murray</source>
        <translation>安迪·穆雷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kate Winslet</source>
        <translation>凯特·温斯莱特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jet Li</source>
        <translation>李连杰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Williams</source>
        <translation>罗宾·威廉姆斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Obama</source>
        <translation>米歇尔·奥巴马</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Benedict Cumberbatch</source>
        <translation>本尼迪克特·康伯巴奇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Lee</source>
        <translation>李小龙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Juliette Binoche</source>
        <translation>朱丽叶·比诺什</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sarah Jessica Parker</source>
        <translation>莎拉·杰西卡·帕克</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pierce Brosnan</source>
        <translation>皮尔斯·布鲁斯南</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daniel Radcliffe</source>
        <translation>丹尼尔·雷德克里夫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J. K. Rowling</source>
        <translation>J.K.罗琳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Hawking</source>
        <translation>斯蒂芬·霍金</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kei Nishikori</source>
        <translation>锦织圭</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Harrison Ford</source>
        <translation>哈里森·福特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Chan</source>
        <translation>成龙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denzel Washington</source>
        <translation>丹泽尔·华盛顿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Lawrence</source>
        <translation>詹妮弗·劳伦斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Yuna</source>
        <translation>金妍儿</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Robert De Niro</source>
        <translation>罗伯特·德尼罗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Willis</source>
        <translation>布鲁斯·威利斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicole Kidman</source>
        <translation>妮可·基德曼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whoopi Goldberg</source>
        <translation>乌比·戈德堡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zhang Ziyi</source>
        <translation>章子怡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tim Berners-Lee</source>
        <translation>蒂姆·伯纳斯-李</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tom Hanks</source>
        <translation>汤姆·汉克斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celine Dion</source>
        <translation>席琳·迪翁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michael Douglas</source>
        <translation>迈克尔·道格拉斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christina Aguilera</source>
        <translation>克里斯蒂娜·阿奎莱拉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yao Ming</source>
        <translation>姚明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Martina Navratilova</source>
        <translation>玛蒂娜·纳芙拉蒂洛娃</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jennifer Lopez</source>
        <translation>詹妮弗·洛佩兹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roger Federer</source>
        <translation>罗杰·费德勒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tan Dun</source>
        <translation>谭盾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Itzhak Perlman</source>
        <translation>伊扎克·帕尔曼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bill Clinton</source>
        <translation>比尔·克林顿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freddie Mercury</source>
        <translation>弗雷迪·默丘里</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steven Spielberg</source>
        <translation>史蒂文·斯皮尔伯格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andre Agassi</source>
        <translation>安德烈·阿加西</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Madonna</source>
        <translation>麦当娜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prince</source>
        <translation>普林斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yuzuru Hanyu</source>
        <translation>羽生结弦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neil deGrasse Tyson</source>
        <translation>尼尔·德格拉斯·泰森</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elton John</source>
        <translation>埃尔顿·约翰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arnold Schwarzenegger</source>
        <translation>阿诺德·施瓦辛格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ewan McGregor</source>
        <translation>伊万·麦克格雷格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liu Xiang</source>
        <translation>刘翔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emma Thompson</source>
        <translation>艾玛·汤普森</translation>
    </message>
    <message>
        <location filename="../src/content/record_text.h" line="+48"/>
        <source>, </source>
        <extracomment>Between two names in the list of famous people born under a sign.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../src/content/star_sign_data.cpp" line="+21"/>
        <source>Francis Ford Coppola</source>
        <translation>弗朗西斯·福特·科波拉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keira Knightley</source>
        <translation>凯拉·奈特莉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kristen Stewart</source>
        <translation>克里斯汀·斯图尔特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pharrell Williams</source>
        <translation>法瑞尔·威廉姆斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Wright</source>
        <translation>罗宾·怀特</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stevie Wonder</source>
        <translation>史蒂维·旺德</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barbra Streisand</source>
        <translation>芭芭拉·史翠珊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Pfeiffer</source>
        <translation>米歇尔·菲佛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cate Blanchett</source>
        <translation>凯特·布兰切特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adele</source>
        <translation>阿黛尔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cillian Murphy</source>
        <translation>基里安·墨菲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kylie Minogue</source>
        <translation>凯莉·米洛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natalie Portman</source>
        <translation>娜塔莉·波特曼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helena Bonham Carter</source>
        <translation>海伦娜·伯翰·卡特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isabella Rossellini</source>
        <translation>伊莎贝拉·罗西里尼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angela Merkel</source>
        <translation>安格拉·默克尔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tony Leung</source>
        <translation>梁朝伟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ariana Grande</source>
        <translation>爱莉安娜·格兰德</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margot Robbie</source>
        <translation>玛格特·罗比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shohei Ohtani</source>
        <translation>大谷翔平</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Antonio Banderas</source>
        <translation>安东尼奥·班德拉斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sandra Bullock</source>
        <translation>桑德拉·布洛克</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helen Mirren</source>
        <translation>海伦·米伦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James Cameron</source>
        <translation>詹姆斯·卡梅隆</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Donnie Yen</source>
        <translation>甄子丹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pete Sampras</source>
        <translation>皮特·桑普拉斯</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shania Twain</source>
        <translation>仙妮亚·唐恩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gloria Estefan</source>
        <translation>格洛丽亚·埃斯特凡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hans Zimmer</source>
        <translation>汉斯·季默</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claudia Schiffer</source>
        <translation>克劳迪娅·希弗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ronaldo Nazario</source>
        <translation>罗纳尔多·纳扎里奥</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Naomi Osaka</source>
        <translation>大坂直美</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wynton Marsalis</source>
        <translation>温顿·马萨利斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hugh Jackman</source>
        <translation>休·杰克曼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serena Williams</source>
        <translation>塞雷娜·威廉姆斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gwyneth Paltrow</source>
        <translation>格温妮斯·帕特洛</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eliud Kipchoge</source>
        <translation>埃鲁德·基普乔格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Jackson</source>
        <translation>彼得·杰克逊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Julia Roberts</source>
        <translation>朱莉娅·罗伯茨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hillary Clinton</source>
        <translation>希拉里·克林顿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anne Hathaway</source>
        <translation>安妮·海瑟薇</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kenneth Branagh</source>
        <translation>肯尼思·布拉纳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brad Pitt</source>
        <translation>布拉德·皮特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taylor Swift</source>
        <translation>泰勒·斯威夫特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Basinger</source>
        <translation>金·贝辛格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amanda Seyfried</source>
        <translation>阿曼达·塞弗里德</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Connelly</source>
        <translation>詹妮弗·康纳利</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billie Eilish</source>
        <translation>比莉·艾利什</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anthony Hopkins</source>
        <translation>安东尼·霍普金斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hayao Miyazaki</source>
        <translation>宫崎骏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rowan Atkinson</source>
        <translation>罗温·艾金森</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bradley Cooper</source>
        <translation>布拉德利·库珀</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orlando Bloom</source>
        <translation>奥兰多·布鲁姆</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eddie Redmayne</source>
        <translation>埃迪·雷德梅恩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shirley Bassey</source>
        <translation>雪莉·贝西</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oprah Winfrey</source>
        <translation>奥普拉·温弗瑞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Aniston</source>
        <translation>詹妮弗·安妮斯顿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harry Styles</source>
        <translation>哈里·斯泰尔斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mikhail Baryshnikov</source>
        <translation>米哈伊尔·巴雷什尼科夫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christie Brinkley</source>
        <translation>克里斯蒂·布林克利</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shaquille O&apos;Neal</source>
        <translation>沙奎尔·奥尼尔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Joyner-Kersee</source>
        <translation>杰基·乔伊娜-柯西</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drew Barrymore</source>
        <translation>德鲁·巴里摩尔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Love Hewitt</source>
        <translation>詹妮弗·洛芙·休伊特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Curry</source>
        <translation>斯蒂芬·库里</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>在我们的免费在线论坛里与其他读者畅谈占星。提出问题，分享您的解读，互相学习。欢迎访问 {site}</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <extracomment>The lists are month, day, year in every language. Name the format as the text &quot;MM/DD/YYYY&quot; is translated, or the order in words.</extracomment>
        <translation>出生日期请按“月/日/年”顺序选择。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your Details Please</source>
        <translation>请填写您的资料</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Birth Day</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Option</source>
        <translation>解读类型</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chinese Zodiac</source>
        <translation>中国生肖</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Star Signs</source>
        <translation>西方星座</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Proceed</source>
        <translation>继续(&amp;P)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Previously Saved Record</source>
        <translation>打开已保存的记录(&amp;O)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/shell/qt_dialogs.cpp" line="+31"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/cups_queue.cpp" line="+93"/>
        <source>The printer %1 cannot be reached</source>
        <translation>无法连接打印机 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not accepting jobs</source>
        <translation>打印机 %1 不接受打印任务</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 is stopped</source>
        <translation>打印机 %1 已停止</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the report</source>
        <translation>打印机 %1 未接收该报告</translation>
    </message>
    <message>
        <location filename="../src/printing/report_printing.cpp" line="+27"/>
        <source>Zodiquill report</source>
        <translation>Zodiquill 报告</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>The report could not be laid out on the page.</source>
        <translation>无法将报告排版到页面上。</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The printer &quot;%1&quot; cannot be found.</source>
        <translation>找不到打印机“%1”。</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No print server can be reached for the printer &quot;%1&quot;.</source>
        <translation>无法连接打印机“%1”的打印服务器。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer &quot;%1&quot; did not take the report.</source>
        <translation>打印机“%1”未接收该报告。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No printer can be reached: no print server answers at %1. The report can still be saved as a PDF file.</source>
        <translation>无法连接任何打印机：%1 处没有打印服务器应答。报告仍可保存为 PDF 文件。</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+40"/>
        <source>%1 is a Qt plugin of another kind (%2), not the printing module (%3).</source>
        <translation>%1 是另一种 Qt 插件（%2），不是打印模块（%3）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is missing from %2.</source>
        <translation>%2 中缺少 %1。</translation>
    </message>
    <message>
        <location filename="../src/shell/qt_print_service.cpp" line="+15"/>
        <source>The printing module could not be loaded. %1</source>
        <translation>无法加载打印模块。%1</translation>
    </message>
    <message>
        <location filename="../src/printing/print_server.cpp" line="+63"/>
        <source>The print server %1 does not answer. Try again later, or ask whoever looks after it.</source>
        <translation>打印服务器 %1 没有应答。请稍后再试，或联系其管理员。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/shell/qt_dialog_texts.cpp" line="+15"/>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <location line="+13"/>
        <source>Invalid Pages Definition</source>
        <translation>页面定义无效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 不符合正确语法。请使用“,”来分隔范围和页面，“-”来定义范围，并确保不同范围不相互重叠。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Settings Conflicts</source>
        <translation>双面打印设置冲突</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>双面打印设置存在冲突。您想要修复它们吗？</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <location line="-9"/>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>某些选项存在冲突。请修复它们。</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <location line="-9"/>
        <source>Pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>指定页面或范围，以半角逗号分隔。范围通过在两个数字之间插入半角连字号指定。例如：3,5-7,9 将打印 3、5、6、7、9 页。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Sided Printing</source>
        <translation>双面打印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long side binding</source>
        <translation>长边装订</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short side binding</source>
        <translation>短边装订</translation>
    </message>
</context>
<context>
    <name>RecordFileCheck</name>
    <message>
        <location filename="../src/records/record_file_check.cpp" line="+23"/>
        <source>there is no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is empty</source>
        <translation>文件为空</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/reports/compose_report.cpp" line="+35"/>
        <location line="+27"/>
        <source>Name: </source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Date of Birth: </source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Sign: </source>
        <translation>生肖：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Element: </source>
        <translation>元素：</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Ruling Planet: </source>
        <translation>守护星：</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Element: </source>
        <comment>the Chinese element</comment>
        <translation>五行：</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Positive Traits: </source>
        <translation>优点：</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Negative Traits: </source>
        <translation>缺点：</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Most Compatible Sign: </source>
        <translation>最相配的生肖：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Least Compatible Sign: </source>
        <translation>最不相配的生肖：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Lucky Color: </source>
        <translation>幸运色：</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>GemStone: </source>
        <translation>宝石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: </source>
        <translation>阴阳：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Season: </source>
        <translation>幸运季节：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Month: </source>
        <translation>幸运月份：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Famous Persons of this Star Sign are: </source>
        <comment>the Chinese sign</comment>
        <translation>同生肖的名人：</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Famous Persons of this Star Sign are: </source>
        <translation>同星座的名人：</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Lucky Number: </source>
        <translation>幸运数字：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>幸运日：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compatibility: </source>
        <translation>相配星座：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>诞生石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality: </source>
        <translation>性质：</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.ui" line="+9"/>
        <source>The most popular online astrology forum</source>
        <translation>热门在线占星论坛</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Come and visit our forum at {site}</source>
        <translation>欢迎访问我们的论坛 {site}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To advertise on this program, write to advertise@zodiquill.example</source>
        <translation>如需在本软件中投放广告，请发邮件至 advertise@zodiquill.example</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
</context>
<context>
    <name>SavedRecord</name>
    <message>
        <location filename="../src/records/saved_record.cpp" line="+126"/>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This disk cannot set space aside for it, and writing over it without that could destroy the saved record. Save it under another name or in another folder.</source>
        <translation>此磁盘无法为该记录预留空间，直接覆盖可能损坏已保存的记录。请换一个文件名或文件夹保存。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The old record could not be put back either.</source>
        <translation>%1。原来的记录也无法恢复。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters, for example in pinyin.</source>
        <translation>记录中的姓名只能用英文字母保存，请改用汉语拼音输入（如 Zhang San）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters.</source>
        <translation>记录中的姓名只能用英文字母保存，请改用英文字母输入。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <translation>出生日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>month</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>year</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The %1 contains %2, which a saved record cannot hold.</source>
        <translation>%1中含有%2，无法保存到记录中。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The record could not be written to %1: %2</source>
        <translation>无法将记录写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/records/character_description.cpp" line="+17"/>
        <source>a tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+34"/>
        <source>a line break</source>
        <translation>换行符</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>an invisible soft hyphen</source>
        <translation>不可见的软连字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Arabic letter mark</source>
        <translation>不可见的阿拉伯字母标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Mongolian vowel separator</source>
        <translation>不可见的蒙古文元音分隔符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width space</source>
        <translation>不可见的零宽空格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width non-joiner</source>
        <translation>不可见的零宽非连接符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width joiner</source>
        <translation>不可见的零宽连接符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right mark</source>
        <translation>不可见的从左到右标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left mark</source>
        <translation>不可见的从右到左标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right embedding</source>
        <translation>不可见的从左到右嵌入符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left embedding</source>
        <translation>不可见的从右到左嵌入符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of a text direction change</source>
        <translation>不可见的文字方向结束符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right override</source>
        <translation>不可见的从左到右覆盖符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left override</source>
        <translation>不可见的从右到左覆盖符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible word joiner</source>
        <translation>不可见的单词连接符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right isolate</source>
        <translation>不可见的从左到右隔离符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left isolate</source>
        <translation>不可见的从右到左隔离符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible first-strong isolate</source>
        <translation>不可见的首强字符隔离符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of an isolate</source>
        <translation>不可见的隔离结束符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width no-break space</source>
        <translation>不可见的零宽不换行空格</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an incomplete character (half of a surrogate pair)</source>
        <translation>不完整的字符（代理对的一半）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an invisible control character</source>
        <translation>不可见的控制字符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an invisible formatting character</source>
        <translation>不可见的格式字符</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a paragraph break</source>
        <translation>分段符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../src/records/open_saved_record.cpp" line="+50"/>
        <source>Please Check The File.</source>
        <translation>请检查该文件。</translation>
    </message>
</context>
<context>
    <name>StarReadingScreen</name>
    <message>
        <location filename="../src/screens/star_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>访问热门在线占星论坛 {site}，加入讨论。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Date of Birth</source>
        <translation>您的出生日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your Star Sign</source>
        <translation>您的星座</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Picture of the star sign</source>
        <translation>星座图片</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ruling Planet</source>
        <translation>守护星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>优点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Number</source>
        <translation>幸运数字</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Color</source>
        <translation>幸运色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Day</source>
        <translation>幸运日</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Compatibility</source>
        <translation>相配星座</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>同星座的名人</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>BirthStone</source>
        <translation>诞生石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quality</source>
        <translation>性质</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
</context>
<context>
    <name>StarSign</name>
    <message>
        <location filename="../src/content/star_sign_data.cpp" line="+6"/>
        <location line="+68"/>
        <location line="+69"/>
        <source>Fire</source>
        <translation>火象</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>狮子座和射手座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>钻石</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Cardinal</source>
        <translation>基本宫</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You may be pioneers in your fields, and Aries, the first sign of the zodiac, gives you the courage to start what nobody else has dared to begin. You arrive with the spring equinox, when the days begin to outgrow the nights, and you share its fresh force. Mars, the planet of action, makes you direct and decisive: you see a goal, lower your horns like the Ram, and charge. Competition sharpens your wits, and you enjoy a fair contest as much as victory. Honest to the bone, you never play games with people&apos;s feelings. A closed door is, to you, something to butt open. Your Ram wore the golden fleece that heroes sailed far to win, and you too aim for prizes worth the voyage. You are quick to back a newcomer with a bold idea.</source>
        <extracomment>Aries: positive traits</extracomment>
        <translation>您也许会成为所在领域的开拓者。白羊座是黄道十二宫的第一个星座，它赋予您勇气，去开创别人从未敢开始的事业。您随春分而来，那时白昼开始长过黑夜，您身上也带着那股清新的力量。火星是行动之星，它让您直截了当、果断利落：看准目标，您就像公羊一样低下双角，向前冲去。竞争让您头脑更加敏锐，您享受一场公平的较量，不亚于享受胜利本身。您诚实到骨子里，从不玩弄别人的感情。一扇紧闭的门，在您看来就是用来撞开的。您星座中的公羊曾披着金羊毛，英雄们远航万里只为赢得它；您也一样，追求的是值得远航的奖赏。对怀揣大胆想法的新人，您总是很快就给予支持。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be arrogant and domineering. Without asking whether anyone minds, you take over a shared task, and slower colleagues can feel pushed aside. Patience wears thin within minutes, above all in heavy traffic. You answer before the question is finished, and a friend&apos;s slow story may never reach its end. Many of your projects stay half built once the excitement of starting them has faded. In a hurry, you overlook the small courtesies, forgetting to say thank you or ask how others are. When your own plans are at stake, selfishness can take hold, and others may feel they exist only to help you win.</source>
        <extracomment>Aries: negative traits</extracomment>
        <translation>您可能傲慢专横。您不问别人是否介意，就把共同的任务揽过来，动作慢些的同事会觉得被挤到了一边。您的耐心几分钟就会耗尽，遇上交通堵塞时尤其如此。别人问题还没问完，您就已经抢着回答，朋友慢悠悠讲的故事可能永远讲不到结尾。开头的兴奋劲一过，您的许多项目就停在了半途。一匆忙，您就会忽略那些小小的礼节，忘了说谢谢，也忘了问问别人近况如何。事关自己的计划时，自私可能占据上风，别人会觉得他们存在的意义只是帮您取胜。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Earth</source>
        <translation>土象</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+86"/>
        <location line="+85"/>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>摩羯座和处女座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emerald</source>
        <translation>祖母绿</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Fixed</source>
        <translation>固定宫</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are patient and enduring in nature. Born when spring is in full bloom, you carry the season&apos;s rich, steady calm, and under Venus, your ruling planet, you love beauty that you can touch, taste and hear. Taurus rules the throat, and many people of your sign have fine voices or a real gift for music. Your senses are keen: you notice the texture of cloth, the scent of a garden after spring rain, the quality of good bread or fine leather. Like the Bull grazing at peace in a meadow, you are gentle until provoked and strong when it matters. Hard work holds no terrors for you, and you build your security brick by brick rather than gambling on quick profits. Your affection, once given, is steady and generous, and it does not waver with passing moods.</source>
        <extracomment>Taurus: positive traits</extracomment>
        <translation>您天性耐心而坚韧。您生于春意最浓的时节，带着这个季节丰饶而沉稳的宁静；在守护星金星的影响下，您热爱那些能触摸、能品尝、能聆听的美。金牛座主管喉咙，许多金牛座的人都有一副好嗓子，或是真正的音乐天赋。您的感官十分敏锐：布料的质地、春雨过后花园的气息、好面包或上等皮革的品质，都逃不过您的察觉。就像在草地上安然吃草的公牛，只要不被激怒，您总是性情温和；而到了关键时刻，您又强大有力。辛苦的工作吓不倒您，您一砖一瓦地建立自己的安全感，而不是靠投机去赌一把快钱。您的感情一旦付出，便稳定而慷慨，不会随一时的情绪而动摇。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very stubborn and inflexible. You plant your feet, and no amount of pushing moves you; only a good reason, slowly and patiently given, can. Possessiveness can color your love and friendship alike. Comfort can become a snare: you may stay in a dull job or a stale routine simply because it is safe and familiar. When your patience finally snaps, your anger is slow to cool and frightening to watch.</source>
        <extracomment>Taurus: negative traits</extracomment>
        <translation>您非常固执，不知变通。您一旦站定，怎么推也推不动；只有一个好理由，慢慢地、耐心地讲给您听，才能让您动一动。占有欲可能同时影响您的爱情和友谊。安逸可能变成陷阱：您也许只因为安全、熟悉，就守着一份乏味的工作或一成不变的日常。当您的耐心终于耗尽，您的怒火久久难以平息，让人看了心惊。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Air</source>
        <translation>风象</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+85"/>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Aquarius &amp; Libra</source>
        <translation>水瓶座和天秤座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agate</source>
        <translation>玛瑙</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+51"/>
        <location line="+51"/>
        <source>Mutable</source>
        <translation>变动宫</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are very adjusting in nature and can change your pace and your tone to suit any company, from a children&apos;s party to a formal dinner. Mercury, the messenger of the gods, rules your sign, and words are your element: you talk, write and translate with grace, and you can explain a tax form to a child or a cartoon to a judge. The Twins of your sign suggest two minds in one body, and you can be serious and playful, scholar and clown, in the same hour. Castor and Pollux, the twins of Greek myth, shared everything, and you too share a good idea the moment you have it. Curiosity drives you; a single question can lead you through a whole afternoon of reading. News seems to reach you first, so people come to you to find out what is happening.</source>
        <extracomment>Gemini: positive traits</extracomment>
        <translation>您天生善于应变，能随场合调整自己的节奏和语气，从儿童派对到正式晚宴都应付自如。水星——即众神的信使墨丘利——守护着您的星座，而语言就是您的天地：您说话、写作、翻译都得心应手，能把税表讲得让孩子听懂，也能把漫画讲得让法官明白。您星座中的双子意味着一个身体里住着两个头脑，您可以在同一个小时里既严肃又俏皮，既是学者又是小丑。希腊神话中的孪生兄弟卡斯托尔和波吕克斯分享一切，您也一样，一有好主意就立刻与人分享。好奇心驱动着您；一个问题就能让您读上整整一个下午。消息似乎总是最先传到您这里，所以人们都来找您打听最新动态。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are inconsistent in your performance. You start a language in March and a guitar in May, and the March textbook gathers dust by June. Your two sides can pull in opposite directions, and people who met the bright twin on Monday may not recognize the bored one on Thursday. Words come so easily that you may talk over others or skim the surface of a subject. You may discuss your feelings cleverly without ever quite feeling them. Friends may feel that half of you is always somewhere else, already in the next conversation.</source>
        <extracomment>Gemini: negative traits</extracomment>
        <translation>您的表现时好时坏。3月开始学一门语言，5月又学起吉他，到了6月，3月买的课本早已落满灰尘。您的两面可能各朝相反的方向使劲：有人星期一见到的是神采飞扬的那个您，到了星期四，可能就认不出百无聊赖的另一个您了。话语来得太容易，您可能会抢过别人的话头，或者对一个话题浅尝辄止。您也许能把自己的感受谈得头头是道，却从未真正去感受它们。朋友们可能觉得，您总有一半心思在别处，早已飞到了下一场谈话里。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Water</source>
        <translation>水象</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>The Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>双鱼座和天蝎座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pearl</source>
        <translation>珍珠</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very sensitive in nature, and you often sense what someone needs before they have said a word. The Crab, your symbol, wears a hard shell over a soft heart, and those who earn your trust soon discover how tender you are beneath a cautious first manner. Midsummer opens your season, and the Moon, which governs the tides and the rhythm of the months, rules you. Home is your harbor. You cook, keep family photographs and remember birthdays, and the whole family gathers around you. Memory is another gift: a song or a scent can take you back twenty years at once, and you hold on to stories, recipes and keepsakes and hand them down to the next generation. A crab never walks straight at a problem, and you often solve one by a patient, sideways route that others never see. In hard times you prove tenacious, for a crab does not let go once it has taken hold.</source>
        <extracomment>Cancer: positive traits</extracomment>
        <translation>您天性非常敏感，常常在别人开口之前就察觉到对方需要什么。您的象征巨蟹，在柔软的心外面披着一层坚硬的外壳；那些赢得您信任的人很快就会发现，在您最初谨慎的态度之下，藏着一颗多么温柔的心。仲夏开启了您的季节，而掌管潮汐和月份节律的月亮是您的守护星。家是您的港湾。您下厨做饭，保存家人的照片，记得每个人的生日，一家人都围绕在您身边。记忆是您的另一份天赋：一首歌或一种气味就能让您一下子回到二十年前；您珍藏着故事、食谱和纪念品，并把它们传给下一代。螃蟹从不迎面直冲问题，您也常常另辟蹊径，沿着一条别人看不见的路耐心地迂回，把问题解决。艰难时期，您表现得坚韧不拔，因为螃蟹一旦钳住，就绝不松开。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very moody, and like the Moon that rules you, you go through phases: bright and sociable one week, withdrawn the next. A careless remark can wound you very deeply, and instead of saying so you may retreat inside your shell and wait for someone to notice. Your protectiveness can smother the people you love, especially children who are ready to stand on their own. You find it hard to let go of the past, and old hurts may resurface at the worst moment. Insecurity can make guilt and silence your weapons, when a direct request for what you want would work better.</source>
        <extracomment>Cancer: negative traits</extracomment>
        <translation>您的情绪起伏很大，就像守护您的月亮一样，您也有阴晴圆缺：这一周开朗合群，下一周又沉默退缩。一句无心的话就可能深深伤到您，而您不会说出来，反而可能缩回壳里，等着有人发现。您的保护欲可能让所爱的人透不过气，尤其是那些已经准备好自立的孩子。您很难放下过去，旧伤可能在最糟糕的时刻重新浮现。不安全感可能让您把内疚和沉默当作武器，其实直截了当地说出您想要什么，效果会好得多。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 &amp; 9</source>
        <translation>8和9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>白羊座和射手座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruby</source>
        <translation>红宝石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are leaders and have a magnetic personality. The Sun is your ruler, and you too seem to give warmth and light to everyone in your orbit. Born in the height of summer, you carry yourself with the dignity of the Lion, and life often feels like a theater to you.</source>
        <extracomment>Leo: positive traits</extracomment>
        <translation>您具有领袖气质，个人魅力如磁石般吸引人。太阳是您的守护星，您似乎也像太阳一样，为身边的每个人带来温暖和光明。您生于盛夏，举手投足间带着狮子的威严，人生在您眼中常常就像一座剧场。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love drama and being cast in the main role. On a real stage or at a family wedding, you know how to hold an audience, and you make other people feel part of the show rather than mere spectators. Your generosity is on the same grand scale: you give lavish gifts, throw memorable parties and praise the achievements of others warmly and in public. Loyalty is a point of honor for you, and you never forget a kindness. Creative work gives you deep satisfaction, above all when it is bold. Children adore you, because you never forget how to play. Meanness disgusts you. Sunday, the Sun&apos;s day, is yours, and you rest on it as royally as a lion. You lead with a big heart, and a team that follows you feels, for once, like the main cast.</source>
        <extracomment>Leo: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>您热爱戏剧化的场面，喜欢担纲主角。无论是在真正的舞台上，还是在家族婚礼上，您都懂得如何吸引观众，还能让其他人觉得自己也是演出的一部分，而不仅仅是旁观者。您的慷慨也同样气派：您送礼大方，举办令人难忘的派对，并在公开场合热情地称赞别人的成就。忠诚对您来说是荣誉攸关的事，别人对您的好，您永远不会忘记。创造性的工作能给您带来深深的满足，尤其是大胆的作品。孩子们都喜欢您，因为您从未忘记怎么玩。小气刻薄让您深恶痛绝。星期日是太阳之日，也是您的日子；这一天您会像狮子一样休憩，从容而有王者风范。您以宽广的胸怀带领团队，跟随您的人会觉得，自己难得一回也成了主角。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a violent temper. When your pride is wounded, you roar first and think later, and everyone nearby feels the heat. Praise matters to you more than it should, and a week without applause leaves you sulking. Sharing the spotlight is hard: you may interrupt another person&apos;s moment to tell your own tale. Criticism, however gentle, can feel like an insult to your dignity. You may spend lavishly to impress and then regret it. Bossiness takes over when you are sure you know best, which is often. You may court new admirers while old friends wait their turn, and vanity can make you seem shallow to those who do not know your generous heart.</source>
        <extracomment>Leo: negative traits</extracomment>
        <translation>您脾气暴烈。自尊心一受伤，您就先怒吼、后思考，周围每个人都能感到那股热浪。赞美对您来说过于重要，一个星期没有掌声，您就会闷闷不乐。与人分享聚光灯对您来说很难：您可能会打断别人的高光时刻，讲起自己的故事。批评哪怕再温和，也可能让您觉得尊严受辱。您可能为了给人留下深刻印象而挥金如土，事后又后悔。当您确信自己最清楚该怎么做时（这种时候还不少），您就会变得专横。您可能忙着结交新的仰慕者，让老朋友们排队等候；而虚荣心可能让那些不了解您慷慨之心的人觉得您肤浅。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3和5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>摩羯座和金牛座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>蓝宝石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest by nature. The Maiden of your sign holds a sheaf of wheat, a reminder that you were born at harvest time, when careful hands sort the good grain from the chaff. Your mind, ruled by Mercury, is sharp and analytical, and you can bring order to any muddled problem. Service is your quiet joy; you help without a fuss and without ever asking for credit. Health, good habits and useful skills interest you, and friends often come to you for a remedy. Everything you do is neat, thorough and honest.</source>
        <extracomment>Virgo: positive traits</extracomment>
        <translation>您天性非常谦逊。您星座中的少女手持一束麦穗，提醒着人们您生于收获时节——那时，灵巧的双手正细心地把好谷粒从糠秕中拣出来。在水星的守护下，您的头脑敏锐而善于分析，能把任何一团乱麻般的问题理出头绪。为他人服务是您默默的快乐；您帮忙从不张扬，也从不邀功。健康、良好的习惯和实用的技能都让您感兴趣，朋友们也常常来向您讨个良方。您做每件事都干净利落、周到细致，而且诚实不欺。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your need for neatness may make them fussy: everyone who shares your home learns to straighten every cup before you see it. You are harder on yourself than on others. Small worries follow you from room to room. Perfectionism may stop you from finishing a task you began with pleasure, and you may seem cool when you are simply shy.</source>
        <extracomment>Virgo: negative traits</extracomment>
        <translation>您对整洁的要求可能让您变得挑剔：和您同住的每个人都学会了在您看到之前把每只杯子摆正。您对自己比对别人还要苛刻。细小的烦恼跟着您从一个房间走到另一个房间。完美主义可能让您无法完成一件起初做得很开心的事；您其实只是害羞，看起来却可能有些冷淡。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6和9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>水瓶座和双子座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opal</source>
        <translation>欧泊</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic individuals. Day and night stand in balance at the autumn equinox, when your sign begins, and its symbol, the Scales, is the only one in the zodiac that is not a living creature. You weigh each side of a question, and people on both sides of a dispute leave feeling that you heard them. Grace is the gift of Venus, your ruler, and with it comes an eye for proportion: you can arrange flowers, furniture or a guest list so that everything sits in harmony. Partnership brings out your best, in love and work alike. You can calm a tense meeting with a few well-chosen words. The Scales belonged to Astraea, goddess of justice, and your sense of justice is rooted in reason rather than in anger.</source>
        <extracomment>Libra: positive traits</extracomment>
        <translation>您天生长于斡旋，极有外交家风范。您的星座始于秋分，那时昼夜平分；它的象征天秤是黄道十二宫中唯一不是生物的符号。您会权衡问题的每一面，争执双方离开时都会觉得您听进了他们的话。优雅是您的守护星金星所赐的礼物，随之而来的还有对比例的眼光：无论是插花、摆放家具还是拟定宾客名单，您都能让一切和谐得宜。伙伴关系最能激发您的优点，在爱情中如此，在工作中也一样。您只用几句恰到好处的话，就能让紧张的会议平静下来。天秤曾属于正义女神阿斯特莱亚，您的正义感也源于理性，而非愤怒。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot take make decisions for themselves. Weighing every option may leave you so evenly balanced between two choices that you choose neither. The last person who speaks can easily sway you. You may keep a friendship you have outgrown rather than risk an unpleasant scene. Appearances can matter too much to you, and flattery can persuade you where facts cannot.</source>
        <extracomment>Libra: negative traits</extracomment>
        <translation>您很难自己拿主意。权衡每一个选项，可能让您在两个选择之间左右为难、难分轩轾，结果哪个都没选。最后一个发言的人很容易就能左右您。您可能宁愿维持一段早已不合适的友谊，也不愿冒险闹出不愉快的场面。外表在您心中可能过于重要，事实说服不了您的时候，奉承却可能做到。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pluto and Mars</source>
        <translation>冥王星和火星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 &amp; 4</source>
        <translation>2和4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>酒红色和黑色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>巨蟹座和双鱼座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>黄玉</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intense and strong willed people, and everything you do, you do with full commitment. Late autumn, when the leaves come down and the year turns inward, is your time, and your sign is linked with change and renewal: old symbols show the scorpion rising again as an eagle. You share that power. After loss, you gather your strength and rebuild with a determination that astonishes others. Mars gives you courage, and Pluto gives you depth. You love to dig beneath the surface of any mystery, which makes you an excellent researcher, detective or doctor. People tell you more than they planned. Anyone who wins your trust gains a partner of rare loyalty and a confidant who never betrays a secret.</source>
        <extracomment>Scorpio: positive traits</extracomment>
        <translation>您是热烈而意志坚强的人，做任何事都全力以赴。深秋时节，落叶纷飞，一年的光景转向内敛，这正是您的时节；您的星座与变化和新生相关：古老的象征中，天蝎会化为雄鹰重新升起。您也拥有这份力量。经历失去之后，您会重新积聚力量，以令人惊叹的决心重建一切。火星给予您勇气，冥王星给予您深度。您喜欢深挖任何谜团表面之下的真相，这让您能成为出色的研究者、侦探或医生。人们对您说出的话，往往比他们原本打算说的更多。凡是赢得您信任的人，都会得到一位难得忠诚的伙伴，和一位从不泄露秘密的知己。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your bluntness may hurt a lot of people. You sting only when provoked, but you say what others only think, and the truth lands hard. Jealousy is your chief weakness, and in love you may demand a devotion that no one could give without losing their freedom. Suspicion leads you to test people secretly, and they may fail tests they never knew they were taking. Powerlessness frightens you, and you may try to control every detail around you. You guard your own secrets, yet you may pry into everyone else&apos;s.</source>
        <extracomment>Scorpio: negative traits</extracomment>
        <translation>您的直率可能伤害很多人。您只在被激怒时才会蜇人，但您会说出别人只敢在心里想的话，而真话落地往往很重。嫉妒是您最大的弱点，在爱情中，您可能要求一种全心的投入，而任何人若要给出这样的投入，都不得不失去自由。猜疑让您暗中考验别人，而他们可能根本不知道自己在接受考验，就已经落选了。无能为力的感觉让您害怕，您可能会试图控制身边的每一个细节。您守着自己的秘密，却可能去打探每个人的隐私。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 &amp; 7</source>
        <translation>5和7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>白羊座和狮子座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>绿松石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are a happy go lucky lot, and no other sign meets the world with a wider smile than yours. The Archer of your sign is a centaur, half scholar and half wild horse, with an arrow aimed high at the stars. Jupiter, the greatest planet, rules you and gives you a generous outlook. You want to see the world: maps, old atlases and distant cities call to you, and a long journey feeds your spirit. Philosophy and the big questions of life keep you talking far into the night. Honesty is a firm principle for you, and you would rather speak an awkward truth than a comfortable lie. Your humor is broad and warm, and you find something funny even in a missed train. In the Greek myth, the wise centaur Chiron taught heroes; you too have a gift for teaching, and your enthusiasm opens other minds. Luck, the gift of Jupiter, often finds you, perhaps because you go out to meet it.</source>
        <extracomment>Sagittarius: positive traits</extracomment>
        <translation>您乐天随性、无忧无虑，没有哪个星座能比您用更灿烂的笑容迎接这个世界。您星座中的射手是一位半人马，一半是学者，一半是野马，手中的箭高高瞄准星空。木星是最大的行星，它守护着您，给了您宽宏豁达的眼光。您想去看看这个世界：地图、旧地图集和远方的城市都在召唤您，一段长途旅行能滋养您的心灵。哲学和人生的大问题能让您一直谈到深夜。诚实是您坚定的原则，您宁愿说一句令人尴尬的真话，也不愿说一句让人舒服的谎话。您的幽默宽厚而温暖，就连误了火车，您也能从中找到乐子。希腊神话中，睿智的半人马喀戎曾教导过许多英雄；您同样有教书育人的天赋，您的热情能开启别人的心智。好运是木星的馈赠，它常常找上您，也许是因为您总是主动出门去迎接它。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too outspoken for your own good. An arrow once shot cannot be called back, and a careless word from you can wound a friend before you even notice. Birthdays and family reunions may slip past while you roam. Details irk you, so bills and forms pile up unopened. Optimism may also lead you to overcommit your hours, and to back a long shot where caution would be wiser.</source>
        <extracomment>Sagittarius: negative traits</extracomment>
        <translation>您也许心直口快，反倒害了自己。箭一旦射出就收不回来，您一句不经意的话，可能在您还没察觉时就伤了朋友。您四处漫游时，生日和家庭团聚可能就这样错过了。琐碎细节让您厌烦，于是账单和表格堆成一摞，连拆都没拆。乐观还可能让您把时间排得太满，在本该谨慎的时候押宝在希望渺茫的事情上。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8, 2</source>
        <translation>8、2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+17"/>
        <source>Taurus &amp; Virgo</source>
        <translation>金牛座和处女座</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Garnet</source>
        <translation>石榴石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are people with a traditional frame of mind. Your sign begins at the winter solstice, the darkest day of the year, after which the light returns a minute at a time, and you make progress in the same patient way. The Sea-goat of your sign can climb the steepest mountain one sure step at a time. Saturn, the planet of time and discipline, teaches you to plan in years rather than weeks. You respect experience and the lessons of those before you, and you honor your family&apos;s traditions. You take on responsibility early in life. Your dry humor takes people by surprise, because it hides behind a serious face. Many of your sign seem to grow lighter and happier with age, as if the long, hard climb had finally earned them a view.</source>
        <extracomment>Capricorn: positive traits</extracomment>
        <translation>您是思想传统的人。您的星座始于冬至，那是一年中白昼最短的一天，此后光明一分钟一分钟地回归，您也以同样耐心的方式不断前进。象征您星座的海山羊能一步一个脚印地攀上最陡峭的高山。土星是时间与纪律之星，它教您以年而不是以周来做规划。您尊重经验和前人的教诲，也珍视家族的传统。您很早就承担起了责任。您的冷幽默常常让人意外，因为它藏在一张严肃的面孔后面。许多摩羯座的人似乎越老越轻松快乐，仿佛漫长而艰辛的攀登终于为他们换来了一片好风景。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very rigid in nature and may insist on the proper form even when nobody else minds it. Saturn can give you a melancholy streak, and in a low mood nothing you do feels like enough. Fun can seem a waste of time, so you rarely stop to celebrate. You can be a stern taskmaster, expecting others to keep your hours. An idle afternoon can make you feel guilty, as though Saturn were watching the clock. You may prize status, titles or money too highly and judge others by their rank. You may dismiss a young person&apos;s idea simply because it is new.</source>
        <extracomment>Capricorn: negative traits</extracomment>
        <translation>您天性非常刻板，即使别人都不在意，您也可能坚持要按规矩来。土星可能给您带来一丝忧郁，心情低落时，您做什么都觉得不够。娱乐在您看来可能是浪费时间，所以您很少停下来庆祝。您可能是个严厉的监工，要求别人也遵守您的作息。一个闲散的下午可能让您感到内疚，仿佛土星正盯着时钟。您可能把地位、头衔或金钱看得太重，并以身份高低来评判别人。年轻人的想法，您可能只因为它新就不屑一顾。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uranus and Saturn</source>
        <translation>天王星和土星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1, 7</source>
        <translation>1、7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>紫罗兰色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>紫水晶</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are magnetic in nature, and people are drawn to you by the originality of your ideas rather than by an effort to please. The Water Bearer of your sign pours out water for everyone who is thirsty, and your care reaches beyond your own circle to humanity at large. Uranus, your modern ruler, is the planet of invention and sudden insight, and you are quick to see how a new machine or idea could change everyday life. Saturn, your older ruler, adds method to that spark. You treat everyone as an equal, whatever their age, wealth or origin. People of every kind find a place in your wide circle of acquaintances, and you relish conversations that challenge your views. You are unafraid to be different, and you encourage others to think for themselves.</source>
        <extracomment>Aquarius: positive traits</extracomment>
        <translation>您天生富有魅力，人们被您吸引，是因为您的想法独到，而不是因为您刻意讨好。您星座中的持水者为每一个口渴的人倒水，您的关怀也越过自己的小圈子，延伸到全人类。天王星是您的现代守护星，它是发明与灵光乍现之星，您很快就能看出一台新机器或一个新想法会如何改变日常生活。土星是您的传统守护星，它为那份灵感的火花增添了条理。无论年龄、贫富或出身，您对每个人都一视同仁。形形色色的人都能在您广阔的交际圈中找到一席之地，您也乐于参与挑战自己观点的谈话。您不怕与众不同，也鼓励别人独立思考。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not make friends very easily, even though acquaintances gather around you at every party; real closeness takes longer, because you keep a cool distance until you are sure of a person. Once you form an opinion, arguments seldom change it. Your eccentric habits can puzzle people, and you may enjoy shocking them a little more than is kind. A new idea can strike like lightning, and you may change the whole plan overnight and expect everyone to follow. You may care more about humanity in general than about the one person who needs you today. Emotional scenes and tears make you uneasy, and pride can stop you from asking for help when you need it.</source>
        <extracomment>Aquarius: negative traits</extracomment>
        <translation>您不太容易交朋友，尽管每次聚会都有熟人围在您身边；真正的亲密需要更长时间，因为在确定一个人之前，您会保持一种冷静的距离。您一旦形成看法，争论很少能改变它。您古怪的习惯可能让人困惑，而您可能有点过于享受让他们吃一惊的乐趣。新想法可能像闪电一样击中您，您可能一夜之间改变整个计划，还指望所有人都跟上。您可能更关心整个人类，而不是今天正需要您的那一个人。情绪化的场面和眼泪让您不安，而骄傲可能让您在需要帮助时也不肯开口。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neptune and Jupiter</source>
        <translation>海王星和木星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 6</source>
        <translation>2、6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>海绿色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>海蓝宝石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very adjusting, friendly and good- natured people. Pisces is the last sign of the zodiac, and tradition says it holds a little of all the others, which may explain how easily you understand people unlike yourself. Your imagination is as wide as the sea of Neptune, your ruler; music, poetry, dance and film can move you to tears. Your compassion is deep and practical: you visit the sick, sit with the lonely and remember people others forget. Animals and strangers trust you at once. Your sign closes the winter, and you carry its quiet hope of spring. The two Fish of your symbol swim opposite ways, and you can live happily in the everyday world and the world of dreams.</source>
        <extracomment>Pisces: positive traits</extracomment>
        <translation>您非常善于适应，友善随和，性情温厚。双鱼座是黄道十二宫的最后一个星座，传统认为它包含了其他所有星座的一点特质，这也许能解释您为什么那么容易理解与您不同的人。您的想象力像您的守护星海王星所掌管的大海一样辽阔；音乐、诗歌、舞蹈和电影都能让您感动落泪。您的同情心深厚而实在：您探望病人，陪伴孤独的人，记得那些被别人遗忘的人。动物和陌生人一见面就信任您。您的星座为冬天画上句点，您也带着冬天里对春天的那份静静的希望。您星座中的两条鱼朝相反的方向游去，而您在日常世界和梦想世界里都能过得快乐。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You want people to sympathize with your personal problems. You may listen to their advice with gratitude and then follow none of it. When life turns harsh, you tend to slip into daydreams or distractions instead of facing it. Like a fish in a current, you can be carried far from where you meant to go, and may drift for years without a plan. You may also play the martyr, giving too much and secretly resenting it.</source>
        <extracomment>Pisces: negative traits</extracomment>
        <translation>您希望别人同情您的个人烦恼。您可能满怀感激地听取他们的建议，然后一条也不照做。生活变得艰难时，您往往会躲进白日梦或其他消遣，而不去面对它。就像随波逐流的鱼，您可能被带到离目的地很远的地方，也可能多年漂泊，没有计划。您还可能扮演殉道者的角色，付出太多，又在心里暗暗怨恨。</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/shell/start_up.cpp" line="+88"/>
        <source>Application is already running</source>
        <translation>Zodiquill 已在运行</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/shell/update_reminder.cpp" line="+76"/>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>本软件可能有可用的更新。
要检查更新吗？</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/zodiac/shown_names.cpp" line="+15"/>
        <source>Rat</source>
        <translation>鼠</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>牛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>虎</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>兔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>龙</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>马</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>羊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>猴</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>鸡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>猪</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aries</source>
        <translation>白羊座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taurus</source>
        <translation>金牛座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>双子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancer</source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>狮子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Virgo</source>
        <translation>处女座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scorpio</source>
        <translation>天蝎座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>射手座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capricorn</source>
        <translation>摩羯座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>水瓶座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pisces</source>
        <translation>双鱼座</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May</source>
        <extracomment>the month</extracomment>
        <translation>5月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 %2, %3</source>
        <comment>the first of the month</comment>
        <extracomment>The same on the first day of a month (%2 is 1), for a language that writes that day otherwise, as French does: &quot;1er janvier 2000&quot;</extracomment>
        <translation>%3年%1%2日</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3</source>
        <extracomment>%1 the month&apos;s name, %2 the day of the month, %3 the year</extracomment>
        <translation>%3年%1%2日</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <location filename="../src/shell/web_links.cpp" line="+16"/>
        <source>No web browser could be started for this page. To see it, open this address in a browser:
%1</source>
        <translation>无法为此页面启动网页浏览器。要查看该页面，请在浏览器中打开此地址：
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+72"/>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
</context>
<context>
    <name>zodiquill::MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.cpp" line="+47"/>
        <source>MM/DD/YYYY</source>
        <extracomment>The date format as the note below the lists names it, kept on one line: month, day, year, in your language&apos;s letters (French MM/JJ/AAAA). Write it into the note exactly as here, or name the order in words without slashes.</extracomment>
        <translation>月/日/年</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month of birth</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>出生日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please Enter Your Name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Specify Your Sex</source>
        <translation>请选择您的性别</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Select One Option</source>
        <translation>请选择“中国生肖”或“西方星座”。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>日期无效，请检查所选的日和月！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>日期无效，请检查所选的日和月！</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select the source file</source>
        <translation>打开已保存的记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zodiquill Chinese Zodiac (*.chi)</source>
        <translation>Zodiquill 中国生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiquill Star Signs(*.str)</source>
        <translation>Zodiquill 西方星座 (*.str)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The record %1 could not be read: %2.</source>
        <translation>无法读取记录 %1：%2。</translation>
    </message>
</context>
<context>
    <name>zodiquill::ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.cpp" line="+78"/>
        <source>Save Your Chinese Astrology Result ....</source>
        <translation>保存您的生肖解读结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Your Star Sign Result ....</source>
        <translation>保存您的星座解读结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Text Format (*.chi)</source>
        <translation>Zodiquill 中国生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rich Text Format (*.str)</source>
        <translation>Zodiquill 西方星座 (*.str)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not saved.
%1</source>
        <translation>记录未保存。
%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report was not printed.
%1</source>
        <translation>报告未打印。
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ResultScreen</name>
    <message>
        <location filename="../src/screens/result_screen.cpp" line="+18"/>
        <source>Mr. %1</source>
        <translation>%1 先生</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. / Mrs. %1</source>
        <translation>%1 女士</translation>
    </message>
</context>
</TS>
