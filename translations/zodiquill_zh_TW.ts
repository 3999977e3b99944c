<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/screens/about_window.ui" line="+15"/>
        <source>Zodiquill icon</source>
        <translation>Zodiquill 圖示</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zodiquill is a combination if Chinese animal sign and Western star sign readings in one easy program. From your name, your sex and your date of birth it finds your animal sign in the Chinese calendar and your sun sign in the Western zodiac, and it reports the characteristics of each. Read about your ruling planet, your lucky colours and your best matches, and understand your positive and negative traits.</source>
        <translation>Zodiquill 將中國生肖與西洋星座合而為一，簡單易用。根據您的姓名、性別和出生日期，它會找出您在中國農曆中的生肖和在西洋黃道十二宮中的太陽星座，並介紹兩者的特點。了解您的守護星、幸運色和最佳配對，認識自己的優點與缺點。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click here to visit {home}</source>
        <translation>按這裡造訪 {home}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click here for more details.</source>
        <translation>按這裡了解詳情。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>龍、猴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>馬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>淺藍色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbuncle, Red Garnet</source>
        <translation>紅榴石、紅石榴石</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+34"/>
        <source>Yin (positive)</source>
        <translation>陰（正）</translation>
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
        <translation>屬鼠的您，在旁人眼中向來機智又迷人。相傳在動物的大賽跑中，老鼠一路騎在牛背上，到了終點前一躍而出，搶先抵達；您也有同樣靈活的頭腦。別人忽略的機會，很少能從您眼前溜走。鼠是十二生肖之首，您也喜歡搶在前頭，往往別人話還沒說完，您已經胸有成竹。冬季是您的季節，您也總是未雨綢繆：穩穩存錢、絕不浪費，為往後青黃不接的月份留一份存糧。在人潮擁擠的市集裡，您一眼就能看出哪裡有便宜好貨、哪件是假貨。在艱難的時節，家人可以倚靠您奮不顧身的守護，以及您隨機應變的本事。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may become greedy. The instinct that fills your winter store can go on filling it long after the cupboard is full, and you may find it hard to part with anything. Midnight, the Rat&apos;s own hour, often finds you awake and scheming. Because you notice everything, you also notice other people&apos;s weak points, and gossip is a temptation you do not always resist. You may also keep a private tally of every favor you are owed. Your eye for advantage can make friends wonder whether you like them or just find them useful. When you feel trapped, you bite back fast and hard.</source>
        <extracomment>Rat: negative traits</extracomment>
        <translation>您有時可能變得貪心。那股為冬天囤糧的本能，在櫃子早已塞滿之後仍停不下來，任何東西都讓您難以割捨。子時是老鼠專屬的時辰，夜半時分的您常常還醒著，暗自盤算。正因為什麼都看在眼裡，別人的弱點您也一清二楚，而說長道短的誘惑，您未必每次都抵擋得住。您也可能在心裡暗暗記下別人欠您的每一份人情。您對利害得失的敏銳，可能讓朋友懷疑：您究竟是喜歡他們，還是只覺得他們有用。一旦感到走投無路，您會又快又狠地反咬一口。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake, Rooster</source>
        <translation>蛇、雞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goat</source>
        <translation>羊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>紫羅蘭色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Onyx</source>
        <translation>白縞瑪瑙</translation>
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
        <translation>屬牛的您是天生的領袖，聰明又有魅力。不過，您的領導是安靜的那一種：大家願意跟隨您，是因為您總是率先下田犁出第一道溝，從不要求別人扛起您自己不肯扛的重擔。在大賽跑的古老故事裡，牛毫無怨言地馱著老鼠渡河；您的善意也同樣樸實、同樣實在。就像冬末等待土壤鬆軟的農夫，您會仔細做好準備，然後以過人的耐力工作，比身邊每個人都撐得更久。一件事一旦答應下來，您必定有始有終。流行來來去去，您始終不為所動；評斷一個想法，您看的是它行不行得通，而不是誰提出來的。在家裡，您是可靠的支柱，什麼東西壞了都會修好，把家務打理得井井有條。您沉穩的外表下藏著真切的溫暖，少數能走進您內心的知己，一輩子都可以依靠您的支持。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not feel comfortable in crowds, and small talk with new people tires you out. Hurry you, and you slow down on purpose: a deadline set by someone else feels like a goad, and arguing with you feels like pushing a cart uphill. You may take a playful joke too seriously and feel slighted. Feelings are hard for you to put into words, and you may show love through chores and repairs while your partner waits for a kind word. You may also work yourself to exhaustion rather than admit, even to yourself, that a load is too heavy.</source>
        <extracomment>Ox: negative traits</extracomment>
        <translation>您在人群中總覺得不自在，和陌生人寒暄閒聊更讓您疲憊。別人一催，您反而故意放慢腳步：別人替您定的期限，感覺就像趕牛的刺棒；而和您爭辯，就像推著車子上坡。一句逗趣的玩笑，您可能太過當真，覺得受了輕慢。您不擅長用言語表達感情，可能以做家事、修東西來表現愛意，而伴侶等的其實只是一句貼心話。您也可能寧願把自己累垮，也不肯承認——甚至對自己也不肯承認——肩上的擔子太重了。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uranus</source>
        <translation>天王星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse, Dog</source>
        <translation>馬、狗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>猴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>藍寶石</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+35"/>
        <source>Yang (Negative)</source>
        <translation>陽（負）</translation>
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
        <translation>屬虎的您是天生的領袖，對生活懷著極具感染力的熱情。中國傳統尊老虎為山中之王，還把虎頭繡在孩子的鞋帽上當作護身；保護他人也正是您的天賦：看見弱小受人欺負，您總是第一個挺身而出，事後才去計較代價。初春屬於您，正是第一聲春雷劃破冬寒的時節。您大膽又慷慨，寧可挑戰宏大的目標而功虧一簣，也不願從未嘗試。權威嚇不倒您，質問位高權重的人，您就像質問朋友一樣毫不遲疑。朋友們喜愛您的溫暖、爽朗的笑聲，以及您對每一份真誠努力毫不吝嗇的讚美。遇上值得奮鬥的目標，您樂意傾注全副力氣。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have a very short temper, and the pounce usually precedes the thought. Impatience pushes you to leap at decisions that deserve a night&apos;s sleep. You resist rules and resent being managed, even by someone who is right. Pride makes an apology difficult, and you may retreat into a stony silence instead. Your appetite for danger can put money, health or friendships at stake when the thrill of the chase is all you can see. Power struggles attract you, and a friendly rival may become an enemy to be beaten.</source>
        <extracomment>Tiger: negative traits</extracomment>
        <translation>您的脾氣非常急躁，往往先撲上去，才開始思考。不耐煩會驅使您倉促做出本該睡一晚再說的決定。您抗拒規矩，討厭被人管，即使管您的人是對的。自尊心讓您很難開口道歉，您可能寧可退回冷冰冰的沉默裡。當眼中只剩追逐的快感時，您對冒險的渴望可能讓金錢、健康或友誼都陷入險境。權力鬥爭吸引著您，一個友善的對手也可能變成非打敗不可的敵人。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Goat, Pig</source>
        <translation>羊、豬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rooster</source>
        <translation>雞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Green</source>
        <translation>淡綠色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chrysolite</source>
        <translation>橄欖石</translation>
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
        <translation>屬兔的您心腸非常柔軟，對待每個人、每個生命都小心呵護。中國傳說中，月亮上住著一隻玉兔，耐心地搗著長生不老的仙藥；您的善良也帶著同樣沉靜、撫慰人心的耐心。您屬於仲春，那是百花盛開、細雨綿綿的時節，您的舉止也同樣溫和。您的品味細膩雅致，一座圍牆環繞的庭園或一本舊書，就能讓您恢復元氣。圓融得體是您最好的天賦之一：萬不得已要傳達壞消息時，您能說得如此溫柔，聽的人反而會向您道謝。俗話說「狡兔三窟」，您也懂得事先規劃，因此挫折很少讓您措手不及。您善於察言觀色，總會注意到被冷落的客人，主動把他們拉進圈子裡。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are dependent on others. Before an important choice you may ask five friends for their advice and then still wait for someone else to decide. Open confrontation frightens you, so you may agree to things you do not want, or slip away quietly rather than say no, while an unspoken problem grows larger. Your refined taste can make you a little snobbish about people whose manners are rougher than yours, and you may keep them at bay. The caution that protects you can also become timidity, and some good chances pass by while you are still checking the exits.</source>
        <extracomment>Rabbit: negative traits</extracomment>
        <translation>您很依賴別人。面臨重要抉擇時，您可能先問過五個朋友的意見，卻仍然等著別人替您決定。正面衝突令您害怕，所以您可能答應自己並不想做的事，或者寧可悄悄走開也不說「不」，而沒說出口的問題就這樣愈滾愈大。講究的品味可能讓您對舉止比您粗魯的人有點勢利，與他們保持距離。保護您的謹慎也可能變成膽怯；您還在確認退路時，一些好機會已經悄悄溜走。</translation>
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
        <translation>土耳其藍</translation>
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
        <translation>您的生肖威力非凡：龍是十二生肖中唯一來自傳說的動物，而不是來自農莊或山林。千百年來，龍一直是帝王的象徵，也是帶來春雨的神物，人們相信龍年出生的人天生帶著不凡的好運。遠大的目標吸引您，渺小安穩的目標則讓您覺得乏味。您的想像力格局宏大，還沒奠下第一塊基石，您已能看見整個事業的全貌。您說話坦率，做事光明磊落，容不下任何陰謀詭計。朋友有難時，您慷慨解囊，從不記人情帳。節慶舞龍時，龍追逐著一顆火焰般的寶珠；您追逐夢想也同樣興致勃勃。您的活力很少衰退，遇到危機時，不等別人開口，您就挺身主持大局。旁人或許羨慕您的好運，卻沒看見您付出了多少努力。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be considered to talk too much, especially when a subject excites you and you forget that a conversation has two sides. Pride is the dragon&apos;s traditional fault, and like an emperor you may expect your wishes to be met before you have voiced them. Your standards are so high that colleagues feel they can never quite satisfy you. Impatience can make you brush aside careful objections that would have saved you trouble. When things go wrong, your first instinct is to look for someone else to blame. Grand promises tempt you, and you may make more of them than anyone could keep. A dragon chasing the pearl seldom looks down at the ground, and when a project outgrows its budget, you push on regardless, sure that it will end well.</source>
        <extracomment>Dragon: negative traits</extracomment>
        <translation>別人可能覺得您話太多，尤其遇到令您興奮的話題時，您會忘了談話是雙方的事。驕傲是龍一向的缺點，您也可能像皇帝一樣，心願還沒說出口，就期待有人替您辦妥。您的標準高到讓同事覺得永遠無法讓您完全滿意。不耐煩可能讓您把審慎的反對意見擱在一旁，而那些意見原本能替您省去不少麻煩。事情出了差錯時，您的第一個反應是找別人來怪罪。宏大的承諾很誘人，您許下的承諾可能多到沒有人兌現得了。追逐寶珠的龍很少低頭看地面；計畫超出預算時，您仍不顧一切往前衝，深信最後一定會有好結果。</translation>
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
        <translation>牛、雞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger, Pig</source>
        <translation>虎、豬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mossagate</source>
        <translation>苔蘚瑪瑙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin (Positive Energy)</source>
        <translation>陰（正向能量）</translation>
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
        <translation>您通常很受歡迎。您的魅力不張揚，而是含蓄的：您專注傾聽，說話謹慎，並記得別人告訴您的事。蛇是智慧的象徵，您的理解往往比言語所透露的更深。奉承與詭計很少對您奏效，因為您很快就能察覺背後的動機。優雅對您來說是與生俱來的，無論是衣著、居家還是談吐。蛇會蛻去已經容不下自己的舊皮，您也能擺脫舊習慣或不再適合的角色，重新出發。初夏決定了您的步調：溫暖、從容而警覺，就像5月裡一個漫長的午後。蛇被稱為小龍，您也擁有小龍那份沉穩而有耐心的力量。當問題需要的是謀略而非蠻力時，大家會來找您。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too lazy in nature. Like a snake basking on a warm stone, you can spend a long afternoon doing nothing in particular, and chores that bore you may wait for weeks. You keep your plans hidden, sometimes even from the people who need to know them, and secrecy can become a habit. Early mornings and brisk exercise hold little appeal for you. Charm is a powerful tool in your hands, and you may be tempted to use it to steer people without their noticing. You rarely forget an injury: you may wait calmly, sometimes for years, for a moment to settle the account. You may be sparing with praise, even to those who have earned it.</source>
        <extracomment>Snake: negative traits</extracomment>
        <translation>您天性可能有些懶散。就像在溫暖石頭上曬太陽的蛇，您可以一整個漫長的午後什麼也不做，讓您覺得無聊的雜事也許一擱就是好幾週。您習慣隱藏自己的計畫，有時連需要知道的人也被蒙在鼓裡，守密可能變成一種習慣。早起和輕快的運動對您沒什麼吸引力。魅力在您手中是強大的工具，您可能忍不住用它在別人不知不覺間左右他們。受過的傷害您很少忘記：您可能冷靜地等待，有時一等就是好幾年，只為等一個清算舊帳的時機。即使對方確實值得稱讚，您也可能吝於讚美。</translation>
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
        <translation>橘色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beryl</source>
        <translation>綠柱石</translation>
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
        <translation>您在人群中自有一股懾人的氣場。您一走進聚會，眾人便紛紛轉頭，等著由您來帶動節奏。馬屬於仲夏，也屬於午時——一天中最明亮的時刻，您也同樣以全副熱力燃燒。「馬到成功」是中國人祝人迅速得勝的吉祥話，而只要您滿懷信念地出發，確實往往很快就能贏得勝利。您需要奔馳的空間：被圍欄圈住的生活，再舒適也會讓您坐立不安；能自由選擇自己的道路，對您來說比地位更重要。您說話直率，大家也喜歡您這一點：您的友善背後沒有任何盤算。手腳俐落的您，天生適合運動、舞蹈或任何講求速度的技藝。您從小就喜歡自立自強。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You feel inferior in your group at moments nobody would guess, and your brilliant public manner can be a way of hiding that doubt. Patience is not your strength: a slow meeting or careful plan can make you fidget. Freedom matters so much to you that commitment may feel like a harness, and partners can be left unsure where they stand. Your plain speaking can gallop into bluntness. When a new adventure calls, you may change course overnight and leave others to adjust.</source>
        <extracomment>Horse: negative traits</extracomment>
        <translation>在群體中，您會在誰也猜不到的時刻感到自卑，而您在人前光彩奪目的表現，可能正是用來掩飾這份不安。耐心不是您的強項：冗長的會議或步步為營的計畫，都可能讓您按捺不住。自由對您如此重要，承諾可能讓您覺得像套上了韁轡，伴侶也可能因此摸不清自己在您心中的位置。您的直言不諱，有時會像脫韁野馬般衝過了頭，變成莽撞失禮。新的冒險一召喚，您可能一夜之間改變方向，留下別人去適應。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit, Pig</source>
        <translation>兔、豬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ox</source>
        <translation>牛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink, Purple</source>
        <translation>粉紅色、紫色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Emerald</source>
        <translation>祖母綠</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+35"/>
        <location line="+34"/>
        <source>Yin (Positive)</source>
        <translation>陰（正）</translation>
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
        <translation>您的個性非常迷人。溫柔是您最突出的特質，人們在您身邊總會放鬆下來，卻說不出為什麼。別人眼中平凡無奇的事物，您卻能看出其中的美，許多屬羊的人也在藝術、音樂或手工藝中找到自己的志業。在中國藝術中，三隻羊並列的「三羊開泰」圖，是祝福一家人在新的一年吉祥平安；您的存在也同樣為家裡帶來安靜的祝福。羊是群居的動物，在親密和睦、彼此扶持的小圈子裡，您最能如魚得水。為競爭而競爭，您並不感興趣；比起贏得獎賞，您更願意與人分享收成。任何身陷困境的朋友，都會發現您是個耐心又體貼的傾聽者。夏末乾燥山坡上的山羊，比外表看起來強韌得多，您也一樣。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are always complaining about everything. So it can seem to a friend who hears about the drafty room, the delayed train and the rude waiter in a single evening. Worry tints your view of the future, and you may expect a storm under a clear sky. Timetables mean little to you, and friends may wait at the theater while you finish one more sketch. Envy may stir in you when friends seem to enjoy an easier life than you do. Left out, you may withdraw and sulk. A harsh word can cloud your whole week.</source>
        <extracomment>Goat: negative traits</extracomment>
        <translation>您總是對什麼都有怨言。至少在朋友眼中可能是這樣：一個晚上，就聽您抱怨了漏風的房間、誤點的火車和無禮的服務生。憂慮為您眼中的未來蒙上一層陰影，晴空萬里時，您可能還在等著暴風雨。時刻表對您意義不大，朋友可能在劇院門口苦等，您卻還在畫最後一張素描。看到朋友似乎過得比您輕鬆，嫉妒可能在您心裡翻攪。一旦覺得被冷落，您可能退到一旁生悶氣。一句重話就能讓您整個星期都悶悶不樂。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat, Dragon</source>
        <translation>鼠、龍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>虎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow, Gold</source>
        <translation>黃色、金色</translation>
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
        <translation>您非常懂得盡情玩樂。歡樂走到哪裡都跟著您，您的惡作劇也幾乎總是出於善意。您的守護神很可能就是中國古典小說裡的美猴王——他用種種妙計把天神和妖魔耍得團團轉，還會七十二變。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a showoff and the center of attraction. Yet your audience seldom minds, because your stories are genuinely funny and you play your tricks with a wink rather than with malice. Your mind is the quickest in the zodiac: you solve a puzzle while others are still reading the question. New gadgets, games and skills come easily to you, and you learn by taking things apart to see how they work. When a plan fails, you improvise another one within minutes. In early autumn, when orchards hang heavy with ripe fruit, you feel most alive, and you gather ideas the way a monkey gathers fruit, quickly and with both hands. A problem that nobody else can crack is, to you, simply a game, and usually one you win.</source>
        <extracomment>Monkey: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>您可能愛出風頭，總是眾人注目的焦點。不過觀眾很少介意，因為您的故事真的很好笑，您捉弄人時也總是眨眨眼，不帶惡意。您的腦筋是十二生肖中轉得最快的：別人還在讀題目，您已經解開了謎題。新奇的小玩意、遊戲和技能，您都一學就會，而且喜歡把東西拆開，看看它們是怎麼運作的。計畫失敗了，您幾分鐘內就能臨機應變，再想出一個。初秋時節，果園枝頭結滿成熟的果實，這是您最有活力的時候；您蒐集點子，就像猴子摘果子一樣，左右開弓，動作飛快。別人都解不開的難題，對您來說只是一場遊戲，而且通常是您贏。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are never serious about issues. A joke can slip out at the very moment a friend needs sympathy, and you may laugh off a warning. Cleverness tempts you to take shortcuts that others would avoid. You can be vain about your wits and scornful of slow minds. A small deception may seem harmless to you when it makes a story better or a deal sweeter. Like the Monkey King, you sometimes need a hard lesson before you accept any limit.</source>
        <extracomment>Monkey: negative traits</extracomment>
        <translation>您對事情總是不夠認真。朋友最需要同情的時候，您可能偏偏冒出一句玩笑，對別人的警告也一笑置之。小聰明誘使您走別人不會走的捷徑。您可能因為自己機靈而沾沾自喜，看不起腦筋慢的人。如果能讓故事更精彩、讓交易更划算，一點小小的欺瞞在您看來似乎無傷大雅。就像美猴王一樣，您有時得先吃一次大苦頭，才肯接受任何限制。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ox, Dragon, Snake</source>
        <translation>牛、龍、蛇</translation>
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
        <translation>粉紅碧玉</translation>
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
        <translation>您善於做決定，也非常勤奮。中國古語說雞有五德：頭頂冠冕如文士，腳生距爪如武士，敢於搏鬥是勇，見食呼伴是仁，黎明報曉從不失時是信。這五德在您身上都看得到。您觀察細節的眼光十分敏銳，少了一個逗號或掛歪一幅畫，都逃不過您的眼睛。雜亂無章的計畫讓您看不下去，而您從不遲到。討論時您坦率直言，從不隱藏自己的意見，即使面對上司也一樣。您重視外表，穿著風格通常大膽而令人難忘。您井然有序的頭腦屬於仲秋——農人秤量收成、結算一年帳目的時節。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very impractical and only proud. The two faults feed each other: because you care so much about how things look, you may spend hours polishing the cover of a report that nobody will read, or choose a handsome plan over a plain one that works. A scholar&apos;s crown can make you a schoolmaster: your corrections sting even when they are quite right. You crow loudly about each success and find it painful to admit even a small mistake.</source>
        <extracomment>Rooster: negative traits</extracomment>
        <translation>您可能很不切實際，又只顧面子。這兩個缺點互相助長：正因為您太在意外表，您可能花好幾個小時修飾一份沒人會讀的報告封面，或是選了一個好看的方案，而捨棄樸實卻可行的那一個。文士的冠冕可能讓您變成好為人師的教書先生：即使您的糾正完全正確，也會刺痛別人。每次成功您都高聲啼叫，連承認一個小錯都讓您痛苦不已。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tiger, Horse</source>
        <translation>虎、馬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>龍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Yellow</source>
        <translation>淡黃色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>鑽石</translation>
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
        <translation>您值得信賴，而且忠心耿耿。中國人說「狗不嫌家貧」，您的忠誠也是如此：它從不取決於任何人的財富或地位。您守護著所愛的人，想傷害他們的陌生人會發現您警覺而無畏。您重視正義。無論是在職場、在街坊，還是在更廣大的世界裡，只要看見不公，您就覺得非出手不可，也常常為無法替自己發聲的人挺身而出。您從不奉承，也從不吹噓，所以您的讚美雖然難得，卻值得等待。麻煩來臨時，您沉著冷靜，總是最後一個離開朋友身邊的人。兒時結交的朋友，也許至今仍是您最親密的知己，因為您用心經營每一段友誼。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not trust anyone. Until people have proven themselves, you keep them at arm&apos;s length, and the test takes years. A watchdog barks at every sound in the dark, and your mind can be just as alert, reading a threat into a friendly knock. Loyalty can blind you, and you may defend a friend&apos;s mistakes long after others have seen them. When you meet unfairness, your sharp tongue can make a quarrel worse. You may also see people in black and white, and a friend who errs once may find the door closed.</source>
        <extracomment>Dog: negative traits</extracomment>
        <translation>您誰都不信任。在別人證明自己之前，您始終與他們保持距離，而這場考驗往往長達好幾年。看門狗對黑暗中的每一點聲響都會吠叫，您的心思也同樣警覺，連友善的敲門聲都可能被您解讀成威脅。忠誠可能讓您盲目，在別人早已看清朋友的錯誤之後，您仍可能替他辯護。遇到不公平的事，您說話尖銳，可能讓爭吵火上加油。您也可能把人分得非黑即白，朋友只要犯一次錯，就可能發現您的大門已經關上。</translation>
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
        <translation>深藍色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>黃玉</translation>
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
        <translation>您聰明，熱愛挑戰。一道謎題、一段艱難的攀登或一門新手藝，都能讓您投入其中，別人早已放棄時，您仍興致勃勃地堅持下去。在動物賽跑的古老傳說裡，豬最後一個抵達，不慌不忙、心滿意足，卻依然在生肖中占有一席之地；您也會按自己的步調，從容達成目標。別人說什麼，您都信以為真，誠實到近乎天真。好客是您的一大樂事：您家的大門總是敞開，每位客人都能感受到溫暖自在的歡迎。您很容易原諒別人，很少長久記恨。初冬時節，親友們想圍著爐火相聚時，總會選在您家。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too materialistic. A beautiful coat or a new gadget can take money meant for something more urgent. Your trust in others can be naive, and any smooth talker may find you an easy target. On a gray day, a shopping trip may be your first comfort, and your cupboards fill faster than your savings. You may take on other people&apos;s debts and troubles as your own and end up carrying far more than your fair share.</source>
        <extracomment>Pig: negative traits</extracomment>
        <translation>您可能太過物質主義。一件漂亮的大衣或新奇的小玩意，就可能花掉原本該用在更急需之處的錢。您對人的信任可能流於天真，任何花言巧語的人都可能把您當成容易下手的目標。陰沉的日子裡，逛街購物可能是您第一個想到的安慰，您的櫃子塞滿的速度比存款增加得還快。您可能把別人的債務和煩惱當成自己的來承擔，最後扛起遠遠超過您應分擔的份量。</translation>
    </message>
</context>
<context>
    <name>ChineseElement</name>
    <message>
        <location line="+7"/>
        <source>You are very focused and confident. Autumn&apos;s white frost, the west wind and the harvest blade all belong to Metal, and so does righteousness, its virtue: your will cuts through doubt as a sickle cuts through ripe grain. Struck, fine metal rings true. Good steel keeps its edge by knowing where to give.</source>
        <extracomment>Metal: the element&apos;s paragraph</extracomment>
        <translation>您非常專注，也充滿自信。秋天的白霜、西風和收割的刀刃都屬於金，金的美德則是「義」：您的意志斬斷疑慮，就像鐮刀割過成熟的穀物。精良的金屬，敲擊時聲音清亮純正。好鋼之所以能保持鋒利，是因為懂得在哪裡退讓。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the fluidity of water, and, like water, you are stronger than you look. Picture a river in winter, running black and quiet under the ice toward the north: still on the surface, never still below. Standing water grows stale, and so would you without a goal. Wisdom, the virtue of Water, is yours, and few see how deep it runs.</source>
        <extracomment>Water: the element&apos;s paragraph</extracomment>
        <translation>您像水一樣靈活流動，也像水一樣，比外表看起來更強大。想像一條冬天的河，在冰層下漆黑而寂靜地向北流去：表面平靜，底下卻從未停歇。死水會腐敗發臭，您若沒有目標，也會如此。智慧是水的美德，也是您的美德，只是很少人看得出它有多深。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very confident about yourself. That confidence is a sapling&apos;s: it reaches for the sky without asking permission. Each spring, as the sun rises in the east and the hills turn green, Wood returns. Like a young tree, you can bend in the wind without breaking. Wood&apos;s virtue is benevolence, and you give help freely to anyone in need. A tree that spreads in every direction bears little fruit, and your plans thrive when pruned.</source>
        <extracomment>Wood: the element&apos;s paragraph</extracomment>
        <translation>您對自己非常有信心。那是一株幼苗的自信：它伸向天空，從不徵求任何人的許可。每年春天，旭日從東方升起、山丘轉綠之時，木便歸來。就像一棵小樹，您能在風中彎腰而不折斷。木的美德是「仁」，任何需要幫助的人，您都樂於伸出援手。向四面八方亂長的樹結不了多少果實；您的計畫也要經過修剪，才會茁壯。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have an impulsive nature. Fire burns in you as it burns in the southern sky at midsummer, eager and bright. Red, its color, belongs to weddings and festivals. Its virtue is propriety, the art of courtesy and fitting ceremony, and that art is what turns your heat into warmth. Without it, a spark may grow into a blaze that burns friend and foe alike.</source>
        <extracomment>Fire: the element&apos;s paragraph</extracomment>
        <translation>您天性衝動。火在您心中燃燒，就像盛夏時在南方天空燃燒一樣，熱切而明亮。火的顏色是紅色，屬於婚禮和節慶。火的美德是「禮」，也就是待人謙恭、行事合宜的藝術，正是這門藝術，把您的熾熱化為溫暖。少了它，一點火星也可能釀成燎原大火，不分敵友一併吞噬。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are more logical than emotional in nature. At the center of the compass stands Earth, ruler of late summer; its color is yellow. Reason, not mood, guides you, so people rely on you: trust is Earth&apos;s virtue, and friends build on your word as on firm ground. Only beware of ground so hard that nothing new will grow.</source>
        <extracomment>Earth: the element&apos;s paragraph</extracomment>
        <translation>您的天性重理性甚於感性。羅盤的中央是土，它主掌長夏，顏色是黃色。引導您的是理智而非情緒，所以大家都倚重您：土的美德是「信」，朋友把您的承諾當作堅實的地基，在上面建造。只是要當心，土地若太過堅硬，就什麼新東西也長不出來了。</translation>
    </message>
</context>
<context>
    <name>ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>造訪最受歡迎的線上占星論壇 {site}，加入討論。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>歡迎</translation>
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
        <translation>關於您的五行</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>您的出生日期</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ruling Planet</source>
        <translation>守護星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>優點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Color</source>
        <translation>幸運色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>GemStone</source>
        <translation>寶石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Energy</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Seasons</source>
        <translation>幸運季節</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Month</source>
        <translation>幸運月份</translation>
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
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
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
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>線上說明(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>造訪我們的網站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>檢查軟體更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>關於本軟體(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>線上賺錢(&amp;O)</translation>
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
        <translation>根據姓名、性別和出生日期提供中國生肖或西洋星座解讀。
命令列中指定的已儲存解讀（.chi 或 .str 檔案）會立即開啟；
如果 Zodiquill 已在執行，則在已執行的視窗中開啟。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows this help and exits.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the version of Zodiquill and exits.</source>
        <translation>顯示 Zodiquill 的版本並結束。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>record</source>
        <comment>the argument&apos;s name in the usage</comment>
        <translation>解讀檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>要開啟的已儲存解讀：.chi（中國生肖）或 .str（西洋星座）檔案。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>最多只能指定一個已儲存的解讀。</translation>
    </message>
</context>
<context>
    <name>FamousPerson</name>
    <message>
        <location filename="../src/content/chinese_animal_data.cpp" line="-320"/>
        <source>Scarlett Johansson</source>
        <translation>史嘉蕾·喬韓森</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zendaya</source>
        <translation>千黛亞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark Zuckerberg</source>
        <translation>馬克·祖克柏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cameron Diaz</source>
        <translation>卡麥蓉·狄亞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haruki Murakami</source>
        <translation>村上春樹</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barack Obama</source>
        <translation>巴拉克·歐巴馬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meryl Streep</source>
        <translation>梅莉·史翠普</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>George Clooney</source>
        <translation>喬治·克隆尼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ichiro Suzuki</source>
        <translation>鈴木一朗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simone Biles</source>
        <translation>西蒙·拜爾斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Princess Diana</source>
        <translation>黛安娜王妃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malala Yousafzai</source>
        <translation>馬拉拉·優薩福扎伊</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Leonardo DiCaprio</source>
        <translation>李奧納多·狄卡皮歐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penelope Cruz</source>
        <translation>潘妮洛普·克魯茲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tom Cruise</source>
        <translation>湯姆·克魯斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demi Moore</source>
        <translation>黛咪·摩爾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usain Bolt</source>
        <translation>尤塞恩·波特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Yeoh</source>
        <translation>楊紫瓊</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angelina Jolie</source>
        <translation>安潔莉娜·裘莉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andy Murray</source>
        <translation>安迪·莫瑞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kate Winslet</source>
        <translation>凱特·溫斯蕾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jet Li</source>
        <translation>李連杰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Williams</source>
        <translation>羅賓·威廉斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Obama</source>
        <translation>蜜雪兒·歐巴馬</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Benedict Cumberbatch</source>
        <translation>班奈狄克·康柏拜區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Lee</source>
        <translation>李小龍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Juliette Binoche</source>
        <translation>茱麗葉·畢諾許</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sarah Jessica Parker</source>
        <translation>莎拉·潔西卡·派克</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pierce Brosnan</source>
        <translation>皮爾斯·布洛斯南</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daniel Radcliffe</source>
        <translation>丹尼爾·雷德克里夫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J. K. Rowling</source>
        <translation>J.K.羅琳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Hawking</source>
        <translation>史蒂芬·霍金</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kei Nishikori</source>
        <translation>錦織圭</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Harrison Ford</source>
        <translation>哈里遜·福特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Chan</source>
        <translation>成龍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denzel Washington</source>
        <translation>丹佐·華盛頓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Lawrence</source>
        <translation>珍妮佛·勞倫斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Yuna</source>
        <translation>金妍兒</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Robert De Niro</source>
        <translation>勞勃·狄尼洛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Willis</source>
        <translation>布魯斯·威利</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicole Kidman</source>
        <translation>妮可·基嫚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whoopi Goldberg</source>
        <translation>琥碧·戈柏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zhang Ziyi</source>
        <translation>章子怡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tim Berners-Lee</source>
        <translation>提姆·柏納-李</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tom Hanks</source>
        <translation>湯姆·漢克斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celine Dion</source>
        <translation>席琳·狄翁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michael Douglas</source>
        <translation>麥克·道格拉斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christina Aguilera</source>
        <translation>克莉絲汀·阿奎萊拉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yao Ming</source>
        <translation>姚明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Martina Navratilova</source>
        <translation>瑪蒂娜·娜拉提洛娃</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jennifer Lopez</source>
        <translation>珍妮佛·羅培茲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roger Federer</source>
        <translation>羅傑·費德勒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tan Dun</source>
        <translation>譚盾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Itzhak Perlman</source>
        <translation>伊札克·帕爾曼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bill Clinton</source>
        <translation>比爾·柯林頓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freddie Mercury</source>
        <translation>佛萊迪·墨裘瑞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steven Spielberg</source>
        <translation>史蒂芬·史匹柏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andre Agassi</source>
        <translation>安德烈·阿格西</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Madonna</source>
        <translation>瑪丹娜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prince</source>
        <translation>王子（Prince）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yuzuru Hanyu</source>
        <translation>羽生結弦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neil deGrasse Tyson</source>
        <translation>尼爾·德葛拉司·泰森</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elton John</source>
        <translation>艾爾頓·強</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arnold Schwarzenegger</source>
        <translation>阿諾·史瓦辛格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ewan McGregor</source>
        <translation>伊旺·麥奎格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liu Xiang</source>
        <translation>劉翔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emma Thompson</source>
        <translation>艾瑪·湯普遜</translation>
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
        <translation>法蘭西斯·福特·柯波拉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keira Knightley</source>
        <translation>綺拉·奈特莉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kristen Stewart</source>
        <translation>克莉絲汀·史都華</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pharrell Williams</source>
        <translation>菲瑞·威廉斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Wright</source>
        <translation>羅蘋·萊特</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stevie Wonder</source>
        <translation>史提夫·汪達</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barbra Streisand</source>
        <translation>芭芭拉·史翠珊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Pfeiffer</source>
        <translation>蜜雪兒·菲佛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cate Blanchett</source>
        <translation>凱特·布蘭琪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adele</source>
        <translation>愛黛兒</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cillian Murphy</source>
        <translation>席尼·墨菲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kylie Minogue</source>
        <translation>凱莉·米洛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natalie Portman</source>
        <translation>娜塔莉·波曼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helena Bonham Carter</source>
        <translation>海倫娜·寶漢·卡特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isabella Rossellini</source>
        <translation>伊莎貝拉·羅塞里尼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angela Merkel</source>
        <translation>安格拉·梅克爾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tony Leung</source>
        <translation>梁朝偉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ariana Grande</source>
        <translation>亞莉安娜·格蘭德</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margot Robbie</source>
        <translation>瑪格·羅比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shohei Ohtani</source>
        <translation>大谷翔平</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Antonio Banderas</source>
        <translation>安東尼奧·班德拉斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sandra Bullock</source>
        <translation>珊卓·布拉克</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helen Mirren</source>
        <translation>海倫·米蘭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James Cameron</source>
        <translation>詹姆斯·卡麥隆</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Donnie Yen</source>
        <translation>甄子丹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pete Sampras</source>
        <translation>彼特·山普拉斯</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shania Twain</source>
        <translation>仙妮亞·唐恩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gloria Estefan</source>
        <translation>葛洛莉雅·伊斯特芬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hans Zimmer</source>
        <translation>漢斯·季默</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claudia Schiffer</source>
        <translation>克勞蒂亞·雪佛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ronaldo Nazario</source>
        <translation>羅納度·納薩里奧</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Naomi Osaka</source>
        <translation>大坂直美</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wynton Marsalis</source>
        <translation>溫頓·馬沙利斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hugh Jackman</source>
        <translation>休·傑克曼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serena Williams</source>
        <translation>瑟琳娜·威廉絲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gwyneth Paltrow</source>
        <translation>葛妮絲·派特洛</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eliud Kipchoge</source>
        <translation>埃利烏德·基普喬蓋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Jackson</source>
        <translation>彼得·傑克森</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Julia Roberts</source>
        <translation>茱莉亞·羅勃茲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hillary Clinton</source>
        <translation>希拉蕊·柯林頓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anne Hathaway</source>
        <translation>安·海瑟薇</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kenneth Branagh</source>
        <translation>肯尼斯·布萊納</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brad Pitt</source>
        <translation>布萊德·彼特</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taylor Swift</source>
        <translation>泰勒絲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Basinger</source>
        <translation>金·貝辛格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amanda Seyfried</source>
        <translation>亞曼達·塞佛瑞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Connelly</source>
        <translation>珍妮佛·康納莉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billie Eilish</source>
        <translation>怪奇比莉</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anthony Hopkins</source>
        <translation>安東尼·霍普金斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hayao Miyazaki</source>
        <translation>宮崎駿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rowan Atkinson</source>
        <translation>羅溫·艾金森</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bradley Cooper</source>
        <translation>布萊德利·庫柏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orlando Bloom</source>
        <translation>奧蘭多·布魯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eddie Redmayne</source>
        <translation>艾迪·瑞德曼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shirley Bassey</source>
        <translation>雪莉·貝西</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oprah Winfrey</source>
        <translation>歐普拉·溫芙蕾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Aniston</source>
        <translation>珍妮佛·安妮斯頓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harry Styles</source>
        <translation>哈利·史泰爾斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mikhail Baryshnikov</source>
        <translation>米哈伊爾·巴瑞辛尼可夫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christie Brinkley</source>
        <translation>克莉絲蒂·布琳克莉</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shaquille O&apos;Neal</source>
        <translation>俠客·歐尼爾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Joyner-Kersee</source>
        <translation>賈姬·喬伊娜-柯西</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drew Barrymore</source>
        <translation>茱兒·芭莉摩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Love Hewitt</source>
        <translation>珍妮佛·樂芙·休伊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Curry</source>
        <translation>史蒂芬·柯瑞</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>在我們的免費線上論壇與其他讀者暢談占星。提出問題，分享您的解讀，互相學習。歡迎造訪 {site}</translation>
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
        <translation>日期順序為「月/日/年」。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your Details Please</source>
        <translation>請填寫您的資料</translation>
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
        <translation>解讀類型</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chinese Zodiac</source>
        <translation>中國生肖</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Star Signs</source>
        <translation>西洋星座</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Proceed</source>
        <translation>繼續(&amp;P)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Previously Saved Record</source>
        <translation>開啟已儲存的記錄(&amp;O)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/shell/qt_dialogs.cpp" line="+31"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/cups_queue.cpp" line="+93"/>
        <source>The printer %1 cannot be reached</source>
        <translation>無法連線到印表機 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not accepting jobs</source>
        <translation>印表機 %1 不接受列印工作</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 is stopped</source>
        <translation>印表機 %1 已停止</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the report</source>
        <translation>印表機 %1 未接收此報告</translation>
    </message>
    <message>
        <location filename="../src/printing/report_printing.cpp" line="+27"/>
        <source>Zodiquill report</source>
        <translation>Zodiquill 報告</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>The report could not be laid out on the page.</source>
        <translation>無法將報告排版到頁面上。</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The printer &quot;%1&quot; cannot be found.</source>
        <translation>找不到印表機「%1」。</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No print server can be reached for the printer &quot;%1&quot;.</source>
        <translation>無法連線到印表機「%1」的列印伺服器。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>無法寫入檔案「%1」。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer &quot;%1&quot; did not take the report.</source>
        <translation>印表機「%1」未接收此報告。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No printer can be reached: no print server answers at %1. The report can still be saved as a PDF file.</source>
        <translation>無法連線到任何印表機：位於 %1 的列印伺服器沒有回應。報告仍可儲存為 PDF 檔案。</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+40"/>
        <source>%1 is a Qt plugin of another kind (%2), not the printing module (%3).</source>
        <translation>%1 是另一種 Qt 外掛程式（%2），不是列印模組（%3）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is missing from %2.</source>
        <translation>%2 中缺少 %1。</translation>
    </message>
    <message>
        <location filename="../src/shell/qt_print_service.cpp" line="+15"/>
        <source>The printing module could not be loaded. %1</source>
        <translation>無法載入列印模組。%1</translation>
    </message>
    <message>
        <location filename="../src/printing/print_server.cpp" line="+63"/>
        <source>The print server %1 does not answer. Try again later, or ask whoever looks after it.</source>
        <translation>列印伺服器 %1 沒有回應。請稍後再試，或聯絡其管理員。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/shell/qt_dialog_texts.cpp" line="+15"/>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>磁碟機</translation>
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
        <translation>無效頁面定義</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 沒遵循正確語法。請使用「,」分隔範圍與頁面、「-」定義範圍並確保範圍沒有相交。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Settings Conflicts</source>
        <translation>雙面設定衝突</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>在雙面設定中發現衝突選項，是否修復？</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <location line="-9"/>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>部份選項發生衝突，請修復這些問題。</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <location line="-9"/>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>使用逗號分隔頁面或頁面範圍。頁面範圍使用 (數字)-(數字) 的形式指定，例如 3,5-7,9 列印第三、五、六、七和九頁。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Sided Printing</source>
        <translation>雙面列印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long side binding</source>
        <translation>長邊裝訂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short side binding</source>
        <translation>短邊裝訂</translation>
    </message>
</context>
<context>
    <name>RecordFileCheck</name>
    <message>
        <location filename="../src/records/record_file_check.cpp" line="+23"/>
        <source>there is no such file</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>這是資料夾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>這不是一般檔案</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is empty</source>
        <translation>檔案是空的</translation>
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
        <translation>守護星：</translation>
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
        <translation>優點：</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Negative Traits: </source>
        <translation>缺點：</translation>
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
        <translation>幸運色：</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>GemStone: </source>
        <translation>寶石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: </source>
        <translation>陰陽：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Season: </source>
        <translation>幸運季節：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Month: </source>
        <translation>幸運月份：</translation>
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
        <translation>幸運數字：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>幸運日：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compatibility: </source>
        <translation>相配星座：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>誕生石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality: </source>
        <translation>性質：</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.ui" line="+9"/>
        <source>The most popular online astrology forum</source>
        <translation>最受歡迎的線上占星論壇</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Come and visit our forum at {site}</source>
        <translation>歡迎造訪我們的論壇 {site}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To advertise on this program, write to advertise@zodiquill.example</source>
        <translation>如需在本程式中刊登廣告，請寫信至 advertise@zodiquill.example</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
</context>
<context>
    <name>SavedRecord</name>
    <message>
        <location filename="../src/records/saved_record.cpp" line="+126"/>
        <source>It is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This disk cannot set space aside for it, and writing over it without that could destroy the saved record. Save it under another name or in another folder.</source>
        <translation>此磁碟無法為其預留空間，在沒有預留的情況下覆寫可能會損毀已儲存的記錄。請換一個名稱或資料夾儲存。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The old record could not be put back either.</source>
        <translation>%1。原來的記錄也無法復原。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters, for example in pinyin.</source>
        <translation>記錄中的姓名只能使用拉丁字母，請改用拉丁字母輸入，例如漢語拼音。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters.</source>
        <translation>記錄中的姓名只能使用拉丁字母，請改用拉丁字母輸入。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>month</source>
        <translation>月份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>year</source>
        <translation>年份</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The %1 contains %2, which a saved record cannot hold.</source>
        <translation>%1中含有%2，無法儲存到記錄中。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The record could not be written to %1: %2</source>
        <translation>無法將記錄寫入 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/records/character_description.cpp" line="+17"/>
        <source>a tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+34"/>
        <source>a line break</source>
        <translation>換行字元</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>an invisible soft hyphen</source>
        <translation>不可見的選擇性連字號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Arabic letter mark</source>
        <translation>不可見的阿拉伯字母標記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Mongolian vowel separator</source>
        <translation>不可見的蒙古文母音分隔字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width space</source>
        <translation>不可見的零寬空格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width non-joiner</source>
        <translation>不可見的零寬不連接字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width joiner</source>
        <translation>不可見的零寬連接字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right mark</source>
        <translation>不可見的由左至右標記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left mark</source>
        <translation>不可見的由右至左標記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right embedding</source>
        <translation>不可見的由左至右嵌入字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left embedding</source>
        <translation>不可見的由右至左嵌入字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of a text direction change</source>
        <translation>不可見的文字方向結束字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right override</source>
        <translation>不可見的由左至右覆寫字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left override</source>
        <translation>不可見的由右至左覆寫字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible word joiner</source>
        <translation>不可見的字詞連接字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right isolate</source>
        <translation>不可見的由左至右隔離字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left isolate</source>
        <translation>不可見的由右至左隔離字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible first-strong isolate</source>
        <translation>不可見的首強隔離字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of an isolate</source>
        <translation>不可見的隔離結束字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width no-break space</source>
        <translation>不可見的零寬不換行空格</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an incomplete character (half of a surrogate pair)</source>
        <translation>不完整的字元（代理對的一半）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an invisible control character</source>
        <translation>不可見的控制字元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an invisible formatting character</source>
        <translation>不可見的格式字元</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a paragraph break</source>
        <translation>分段字元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <location filename="../src/records/open_saved_record.cpp" line="+50"/>
        <source>Please Check The File.</source>
        <translation>請檢查該檔案。</translation>
    </message>
</context>
<context>
    <name>StarReadingScreen</name>
    <message>
        <location filename="../src/screens/star_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>造訪最受歡迎的線上占星論壇 {site}，加入討論。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>歡迎</translation>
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
        <translation>星座圖片</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ruling Planet</source>
        <translation>守護星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>優點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Number</source>
        <translation>幸運數字</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Color</source>
        <translation>幸運色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Day</source>
        <translation>幸運日</translation>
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
        <translation>誕生石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quality</source>
        <translation>性質</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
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
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>線上說明(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>造訪我們的網站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>檢查軟體更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>關於本軟體(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>線上賺錢(&amp;O)</translation>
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
        <translation>紅色</translation>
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
        <translation>獅子座、射手座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>鑽石</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Cardinal</source>
        <translation>基本宮</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You may be pioneers in your fields, and Aries, the first sign of the zodiac, gives you the courage to start what nobody else has dared to begin. You arrive with the spring equinox, when the days begin to outgrow the nights, and you share its fresh force. Mars, the planet of action, makes you direct and decisive: you see a goal, lower your horns like the Ram, and charge. Competition sharpens your wits, and you enjoy a fair contest as much as victory. Honest to the bone, you never play games with people&apos;s feelings. A closed door is, to you, something to butt open. Your Ram wore the golden fleece that heroes sailed far to win, and you too aim for prizes worth the voyage. You are quick to back a newcomer with a bold idea.</source>
        <extracomment>Aries: positive traits</extracomment>
        <translation>您可能是自己領域裡的開路先鋒；牡羊座是黃道第一個星座，給了您勇氣，去開創別人不敢起頭的事。您隨著春分到來，從那時起白晝開始比黑夜長，身上也帶著那股清新的力量。火星是行動之星，讓您直接而果斷：一看見目標，您就像公羊一樣低下雙角，全力衝刺。競爭讓您更加機敏，公平較量本身帶給您的樂趣，不亞於勝利。您誠實到骨子裡，從不玩弄別人的感情。一扇緊閉的門，在您看來就是等著用角撞開的。您的公羊曾披著英雄們遠航追尋的金羊毛，您也同樣追求值得遠征的獎賞。對懷抱大膽點子的新人，您總是很快就給予支持。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be arrogant and domineering. Without asking whether anyone minds, you take over a shared task, and slower colleagues can feel pushed aside. Patience wears thin within minutes, above all in heavy traffic. You answer before the question is finished, and a friend&apos;s slow story may never reach its end. Many of your projects stay half built once the excitement of starting them has faded. In a hurry, you overlook the small courtesies, forgetting to say thank you or ask how others are. When your own plans are at stake, selfishness can take hold, and others may feel they exist only to help you win.</source>
        <extracomment>Aries: negative traits</extracomment>
        <translation>您可能傲慢又霸道。您不先問別人是否介意，就接管了共同的工作，動作較慢的同事可能覺得被擠到一旁。您的耐心幾分鐘內就會耗盡，塞車時尤其如此。問題還沒問完，您就搶著回答；朋友慢條斯理的故事，可能永遠講不到結尾。開工時的興奮一旦消退，您的許多計畫就停在半途。匆忙之中，您會忽略小小的禮節，忘了道謝，也忘了問候別人近況。一旦自己的計畫攸關成敗，自私可能占了上風，別人會覺得自己存在只是為了幫您贏。</translation>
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
        <translation>綠色</translation>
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
        <translation>摩羯座、處女座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emerald</source>
        <translation>祖母綠</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Fixed</source>
        <translation>固定宮</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are patient and enduring in nature. Born when spring is in full bloom, you carry the season&apos;s rich, steady calm, and under Venus, your ruling planet, you love beauty that you can touch, taste and hear. Taurus rules the throat, and many people of your sign have fine voices or a real gift for music. Your senses are keen: you notice the texture of cloth, the scent of a garden after spring rain, the quality of good bread or fine leather. Like the Bull grazing at peace in a meadow, you are gentle until provoked and strong when it matters. Hard work holds no terrors for you, and you build your security brick by brick rather than gambling on quick profits. Your affection, once given, is steady and generous, and it does not waver with passing moods.</source>
        <extracomment>Taurus: positive traits</extracomment>
        <translation>您天性耐心又堅忍。您生於春花盛放的時節，帶著這個季節豐盈而安穩的沉靜；在守護星金星的影響下，您熱愛摸得著、嘗得到、聽得見的美。金牛座主掌喉嚨，許多金牛座的人都有一副好嗓子，或在音樂上很有天分。您的感官敏銳：布料的質地、春雨過後花園的香氣、好麵包或上等皮革的品質，您都能察覺。就像在草地上安詳吃草的公牛，您在被激怒之前始終溫和，關鍵時刻卻十分強悍。辛苦工作嚇不倒您，您一磚一瓦地建立自己的安全感，而不是把賭注押在快速獲利上。您的感情一旦付出，就穩定而慷慨，不會隨一時的情緒搖擺。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very stubborn and inflexible. You plant your feet, and no amount of pushing moves you; only a good reason, slowly and patiently given, can. Possessiveness can color your love and friendship alike. Comfort can become a snare: you may stay in a dull job or a stale routine simply because it is safe and familiar. When your patience finally snaps, your anger is slow to cool and frightening to watch.</source>
        <extracomment>Taurus: negative traits</extracomment>
        <translation>您非常固執，不知變通。您一旦站穩腳跟，再怎麼推也推不動；只有一個好理由，慢慢地、耐心地說給您聽，才能讓您讓步。占有欲可能影響您的愛情，也影響您的友誼。安逸可能變成陷阱：您可能只因為安全又熟悉，就一直待在乏味的工作或一成不變的日常裡。當您的耐心終於耗盡，您的怒氣會久久難消，令人望而生畏。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Air</source>
        <translation>風象</translation>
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
        <translation>黃色</translation>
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
        <translation>水瓶座、天秤座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agate</source>
        <translation>瑪瑙</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+51"/>
        <location line="+51"/>
        <source>Mutable</source>
        <translation>變動宮</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are very adjusting in nature and can change your pace and your tone to suit any company, from a children&apos;s party to a formal dinner. Mercury, the messenger of the gods, rules your sign, and words are your element: you talk, write and translate with grace, and you can explain a tax form to a child or a cartoon to a judge. The Twins of your sign suggest two minds in one body, and you can be serious and playful, scholar and clown, in the same hour. Castor and Pollux, the twins of Greek myth, shared everything, and you too share a good idea the moment you have it. Curiosity drives you; a single question can lead you through a whole afternoon of reading. News seems to reach you first, so people come to you to find out what is happening.</source>
        <extracomment>Gemini: positive traits</extracomment>
        <translation>您天生非常善於適應，能配合任何場合調整步調與語氣，從兒童派對到正式晚宴都應付自如。水星——也就是眾神的信使墨丘利——守護著您的星座，文字就是您的天地：您說、寫、翻譯都得心應手，既能向孩子解釋報稅表，也能向法官解釋一則漫畫。您星座中的雙子，象徵一個身體裡住著兩個心靈，您可以在同一個小時裡既嚴肅又頑皮，既是學者又是小丑。希臘神話中的雙生子卡斯托耳與波魯克斯分享一切，您也是一有好點子就立刻與人分享。好奇心驅動著您；一個問題就能讓您讀上一整個下午。消息似乎總是先傳到您這裡，所以大家都來找您打聽最新動態。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are inconsistent in your performance. You start a language in March and a guitar in May, and the March textbook gathers dust by June. Your two sides can pull in opposite directions, and people who met the bright twin on Monday may not recognize the bored one on Thursday. Words come so easily that you may talk over others or skim the surface of a subject. You may discuss your feelings cleverly without ever quite feeling them. Friends may feel that half of you is always somewhere else, already in the next conversation.</source>
        <extracomment>Gemini: negative traits</extracomment>
        <translation>您的表現時好時壞。您3月開始學一門語言，5月又開始學吉他，到了6月，3月買的課本已經積滿灰塵。您的兩面可能朝相反的方向拉扯，星期一見過您神采飛揚那一面的人，到了星期四，可能認不出那個意興闌珊的您。話語來得太容易，您可能搶了別人的話，或對一個主題只是淺嘗即止。您可能把自己的感受說得頭頭是道，卻從未真正感受過。朋友可能覺得您總有一半不在場，早已飛到下一場對話裡。</translation>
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
        <translation>銀色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>雙魚座、天蠍座</translation>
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
        <translation>您天性非常敏感，常常在別人開口之前，就察覺到對方需要什麼。您的象徵巨蟹，在柔軟的心外披著堅硬的殼；贏得您信任的人很快會發現，在謹慎的第一印象之下，您有多麼溫柔。您的季節始於仲夏，而主宰潮汐與月份節律的月亮守護著您。家是您的港灣。您下廚、保存家族照片、記得每個人的生日，全家人都圍繞在您身邊。記憶是您的另一項天賦：一首歌或一種氣味，就能讓您瞬間回到二十年前；您珍藏故事、食譜和紀念物，並把它們傳給下一代。螃蟹從不直直朝問題走去，您也常常用耐心、迂迴的方式解決問題，別人根本看不出門道。艱難時期，您展現出頑強的韌性，因為螃蟹一旦夾住，就絕不放手。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very moody, and like the Moon that rules you, you go through phases: bright and sociable one week, withdrawn the next. A careless remark can wound you very deeply, and instead of saying so you may retreat inside your shell and wait for someone to notice. Your protectiveness can smother the people you love, especially children who are ready to stand on their own. You find it hard to let go of the past, and old hurts may resurface at the worst moment. Insecurity can make guilt and silence your weapons, when a direct request for what you want would work better.</source>
        <extracomment>Cancer: negative traits</extracomment>
        <translation>您的情緒起伏很大；就像守護您的月亮有陰晴圓缺，您也有自己的週期：這個星期開朗合群，下個星期又退縮封閉。一句無心的話可能深深刺傷您，而您不會說出來，反而可能躲回殼裡，等著別人發現。您的保護欲可能讓所愛的人喘不過氣，尤其是那些已經準備好獨立的孩子。您很難放下過去，舊傷可能在最糟的時刻重新浮現。不安全感可能讓您以內疚和沉默作為武器，其實直接說出您想要什麼，效果會好得多。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 &amp; 9</source>
        <translation>8、9</translation>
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
        <translation>牡羊座、射手座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruby</source>
        <translation>紅寶石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are leaders and have a magnetic personality. The Sun is your ruler, and you too seem to give warmth and light to everyone in your orbit. Born in the height of summer, you carry yourself with the dignity of the Lion, and life often feels like a theater to you.</source>
        <extracomment>Leo: positive traits</extracomment>
        <translation>您具有領袖氣質，個人魅力就像磁鐵一樣吸引人。太陽是您的守護星，您也彷彿把溫暖與光芒帶給身邊的每一個人。您生於盛夏，舉手投足間有獅子般的威嚴，人生在您眼中常常就像一座劇場。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love drama and being cast in the main role. On a real stage or at a family wedding, you know how to hold an audience, and you make other people feel part of the show rather than mere spectators. Your generosity is on the same grand scale: you give lavish gifts, throw memorable parties and praise the achievements of others warmly and in public. Loyalty is a point of honor for you, and you never forget a kindness. Creative work gives you deep satisfaction, above all when it is bold. Children adore you, because you never forget how to play. Meanness disgusts you. Sunday, the Sun&apos;s day, is yours, and you rest on it as royally as a lion. You lead with a big heart, and a team that follows you feels, for once, like the main cast.</source>
        <extracomment>Leo: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>您喜歡戲劇化的場面，更愛擔綱主角。無論是在真正的舞台上，還是在家族婚禮上，您都懂得抓住觀眾的目光，並讓其他人覺得自己也是演出的一分子，而不只是旁觀者。您的慷慨同樣氣派十足：您送大手筆的禮物，辦令人難忘的派對，並在公開場合熱情讚揚別人的成就。忠誠對您而言攸關榮譽，別人對您的好，您永遠不會忘記。創作帶給您深深的滿足，尤其是大膽的作品。孩子們特別喜歡您，因為您從未忘記怎麼玩。吝嗇刻薄令您厭惡。星期日是太陽的日子，也是屬於您的日子，您會像獅子一樣，帝王般地享受休息。您以寬大的心胸帶領大家，跟隨您的團隊，難得覺得自己個個都是主角。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a violent temper. When your pride is wounded, you roar first and think later, and everyone nearby feels the heat. Praise matters to you more than it should, and a week without applause leaves you sulking. Sharing the spotlight is hard: you may interrupt another person&apos;s moment to tell your own tale. Criticism, however gentle, can feel like an insult to your dignity. You may spend lavishly to impress and then regret it. Bossiness takes over when you are sure you know best, which is often. You may court new admirers while old friends wait their turn, and vanity can make you seem shallow to those who do not know your generous heart.</source>
        <extracomment>Leo: negative traits</extracomment>
        <translation>您脾氣火爆。自尊受傷時，您先怒吼，之後才思考，周圍每個人都感受得到那股熱度。讚美對您來說重要得過了頭，一個星期沒有掌聲，就足以讓您悶悶不樂。與人分享鎂光燈並不容易：您可能打斷別人的重要時刻，改講自己的故事。批評再委婉，也可能讓您覺得尊嚴受辱。您可能為了讓人刮目相看而揮霍，事後又後悔。當您確信自己最懂時——這種情況還真不少——就會變得專橫跋扈。您可能忙著追求新的仰慕者，讓老朋友在一旁等候；虛榮心也可能讓不了解您寬厚心腸的人，覺得您很膚淺。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3、5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>摩羯座、金牛座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>藍寶石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest by nature. The Maiden of your sign holds a sheaf of wheat, a reminder that you were born at harvest time, when careful hands sort the good grain from the chaff. Your mind, ruled by Mercury, is sharp and analytical, and you can bring order to any muddled problem. Service is your quiet joy; you help without a fuss and without ever asking for credit. Health, good habits and useful skills interest you, and friends often come to you for a remedy. Everything you do is neat, thorough and honest.</source>
        <extracomment>Virgo: positive traits</extracomment>
        <translation>您天性非常謙虛。您星座中的少女手持一束麥穗，提醒著您生於收穫時節——那時，細心的雙手會把好穀粒從糠秕中挑揀出來。受水星守護的頭腦敏銳而善於分析，再混亂的問題，您都能理出頭緒。服務他人是您安靜的喜悅；您幫忙時從不張揚，也從不邀功。健康、良好的習慣和實用的技能都讓您感興趣，朋友常常來向您討個良方。您做的每件事都整齊、周到而誠實。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your need for neatness may make them fussy: everyone who shares your home learns to straighten every cup before you see it. You are harder on yourself than on others. Small worries follow you from room to room. Perfectionism may stop you from finishing a task you began with pleasure, and you may seem cool when you are simply shy.</source>
        <extracomment>Virgo: negative traits</extracomment>
        <translation>您對整潔的要求，可能讓您顯得吹毛求疵：和您同住的每個人都學會了，要趕在您看見之前，先把每個杯子擺正。您對自己比對別人更嚴格。小小的煩惱從一個房間跟著您到另一個房間。完美主義可能讓您無法完成一件當初興致勃勃開始的事；您其實只是害羞，卻可能被人以為冷淡。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6、9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>水瓶座、雙子座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opal</source>
        <translation>蛋白石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic individuals. Day and night stand in balance at the autumn equinox, when your sign begins, and its symbol, the Scales, is the only one in the zodiac that is not a living creature. You weigh each side of a question, and people on both sides of a dispute leave feeling that you heard them. Grace is the gift of Venus, your ruler, and with it comes an eye for proportion: you can arrange flowers, furniture or a guest list so that everything sits in harmony. Partnership brings out your best, in love and work alike. You can calm a tense meeting with a few well-chosen words. The Scales belonged to Astraea, goddess of justice, and your sense of justice is rooted in reason rather than in anger.</source>
        <extracomment>Libra: positive traits</extracomment>
        <translation>您極有外交手腕。您的星座始於秋分，那時晝夜等長；它的象徵天秤，是黃道十二宮中唯一不是生物的符號。您會權衡問題的每一面，爭執中的雙方離開時，都覺得您聽見了他們的心聲。優雅是守護星金星給您的禮物，隨之而來的還有對比例的眼光：無論是插花、擺設家具還是安排賓客名單，您都能讓一切和諧有致。伴侶關係能激發您最好的一面，在愛情和工作上都是如此。三言兩語，您就能讓緊繃的會議平靜下來。天秤原屬於正義女神阿斯特莉亞，您的正義感也是建立在理性而非憤怒之上。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot take make decisions for themselves. Weighing every option may leave you so evenly balanced between two choices that you choose neither. The last person who speaks can easily sway you. You may keep a friendship you have outgrown rather than risk an unpleasant scene. Appearances can matter too much to you, and flattery can persuade you where facts cannot.</source>
        <extracomment>Libra: negative traits</extracomment>
        <translation>您很難替自己做決定。權衡每個選項，可能讓您在兩個選擇之間維持完美的平衡，結果哪一個都沒選。最後一個發言的人很容易左右您。您可能寧願維持一段早已不合適的友誼，也不願冒險鬧得不愉快。您可能太在意表面，事實說服不了您的時候，奉承卻可能奏效。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pluto and Mars</source>
        <translation>冥王星、火星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 &amp; 4</source>
        <translation>2、4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>酒紅色、黑色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>巨蟹座、雙魚座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>黃玉</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intense and strong willed people, and everything you do, you do with full commitment. Late autumn, when the leaves come down and the year turns inward, is your time, and your sign is linked with change and renewal: old symbols show the scorpion rising again as an eagle. You share that power. After loss, you gather your strength and rebuild with a determination that astonishes others. Mars gives you courage, and Pluto gives you depth. You love to dig beneath the surface of any mystery, which makes you an excellent researcher, detective or doctor. People tell you more than they planned. Anyone who wins your trust gains a partner of rare loyalty and a confidant who never betrays a secret.</source>
        <extracomment>Scorpio: positive traits</extracomment>
        <translation>您個性強烈、意志堅定，做任何事都全心投入。深秋是您的時節，那時落葉紛飛，一年轉而向內收斂；您的星座與轉變和重生相連：古老的象徵描繪天蠍化身為鷹，再度振翅而起。您也擁有那股力量。經歷失去之後，您會重新凝聚力量，以令人驚嘆的決心重建一切。火星給您勇氣，冥王星給您深度。您喜歡探究任何謎團表面之下的真相，這讓您成為出色的研究者、偵探或醫生。人們對您說的，往往比他們原本打算說的更多。贏得您信任的人，將得到一位罕見忠誠的夥伴，以及一位永不洩密的知己。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your bluntness may hurt a lot of people. You sting only when provoked, but you say what others only think, and the truth lands hard. Jealousy is your chief weakness, and in love you may demand a devotion that no one could give without losing their freedom. Suspicion leads you to test people secretly, and they may fail tests they never knew they were taking. Powerlessness frightens you, and you may try to control every detail around you. You guard your own secrets, yet you may pry into everyone else&apos;s.</source>
        <extracomment>Scorpio: negative traits</extracomment>
        <translation>您的直率可能傷害很多人。您只有被激怒時才會螫人，但別人只敢放在心裡的話，您會直接說出口，而這樣的真話聽在耳裡往往格外沉重。嫉妒是您最大的弱點；在愛情裡，您要求的全心奉獻，可能多到任何人給了都得賠上自己的自由。猜疑讓您暗中考驗別人，而對方可能根本不知道自己正在受考驗，就已經沒有通過。無力感令您害怕，您可能試圖掌控身邊的每一個細節。您嚴守自己的祕密，卻可能刺探別人的祕密。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 &amp; 7</source>
        <translation>5、7</translation>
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
        <translation>牡羊座、獅子座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>綠松石</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are a happy go lucky lot, and no other sign meets the world with a wider smile than yours. The Archer of your sign is a centaur, half scholar and half wild horse, with an arrow aimed high at the stars. Jupiter, the greatest planet, rules you and gives you a generous outlook. You want to see the world: maps, old atlases and distant cities call to you, and a long journey feeds your spirit. Philosophy and the big questions of life keep you talking far into the night. Honesty is a firm principle for you, and you would rather speak an awkward truth than a comfortable lie. Your humor is broad and warm, and you find something funny even in a missed train. In the Greek myth, the wise centaur Chiron taught heroes; you too have a gift for teaching, and your enthusiasm opens other minds. Luck, the gift of Jupiter, often finds you, perhaps because you go out to meet it.</source>
        <extracomment>Sagittarius: positive traits</extracomment>
        <translation>您樂天隨性，沒有哪個星座比您更能笑容滿面地迎向世界。您星座中的射手是一位半人馬，一半是學者，一半是野馬，手中的箭高高瞄準星空。最大的行星木星守護著您，賦予您寬大的胸懷。您想看看這個世界：地圖、古老的地圖集和遙遠的城市都在召喚您，一趟長途旅行就能滋養您的心靈。哲學與人生的大哉問，能讓您一聊就聊到深夜。誠實是您堅守的原則，您寧可說出尷尬的真話，也不說舒服的謊言。您的幽默寬厚溫暖，連錯過一班火車，您都能找到好笑之處。希臘神話中，睿智的半人馬凱隆曾教導英雄；您也有教學的天分，您的熱情能開啟別人的心智。幸運是木星的禮物，它常常找上您，也許是因為您總是主動出門迎接它。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too outspoken for your own good. An arrow once shot cannot be called back, and a careless word from you can wound a friend before you even notice. Birthdays and family reunions may slip past while you roam. Details irk you, so bills and forms pile up unopened. Optimism may also lead you to overcommit your hours, and to back a long shot where caution would be wiser.</source>
        <extracomment>Sagittarius: negative traits</extracomment>
        <translation>您可能心直口快到對自己不利。箭一旦射出就收不回來，您一句無心的話，可能在您還沒察覺前就傷了朋友。您四處遊歷的時候，生日和家族團聚可能就這樣錯過了。細節讓您厭煩，所以帳單和表格堆成一疊，連拆都沒拆。樂觀也可能讓您把時間排得太滿，或在該謹慎的時候押注在勝算渺茫的事上。</translation>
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
        <translation>金牛座、處女座</translation>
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
        <translation>您骨子裡是個傳統的人。您的星座始於冬至，那是一年中最黑暗的一天，此後白晝一分一分地變長，您也以同樣耐心的方式一步步前進。您星座中的海山羊，能一步一個腳印，穩穩登上最陡峭的高山。土星是時間與紀律之星，教您以年而非以週為單位來規劃。您尊重經驗，重視前人的教誨，也珍惜家族的傳統。您很年輕就扛起責任。您冷面的幽默常讓人吃驚，因為它藏在一張嚴肅的臉後面。許多摩羯座的人似乎隨著年紀增長而愈來愈輕鬆快樂，彷彿漫長艱辛的攀登，終於為他們換來一片美景。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very rigid in nature and may insist on the proper form even when nobody else minds it. Saturn can give you a melancholy streak, and in a low mood nothing you do feels like enough. Fun can seem a waste of time, so you rarely stop to celebrate. You can be a stern taskmaster, expecting others to keep your hours. An idle afternoon can make you feel guilty, as though Saturn were watching the clock. You may prize status, titles or money too highly and judge others by their rank. You may dismiss a young person&apos;s idea simply because it is new.</source>
        <extracomment>Capricorn: negative traits</extracomment>
        <translation>您天性非常拘謹死板，即使沒有人在意，也可能堅持一切要合乎規矩。土星可能讓您帶點憂鬱，心情低落時，您做什麼都覺得不夠。玩樂在您看來可能是浪費時間，所以您很少停下來慶祝。您可能是個嚴厲的監工，期待別人配合您的作息。一個閒散的下午可能讓您感到內疚，彷彿土星正盯著時鐘。您可能過於看重地位、頭銜或金錢，並以身分高低評判別人。年輕人的點子，您可能只因為它新，就不屑一顧。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uranus and Saturn</source>
        <translation>天王星、土星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1, 7</source>
        <translation>1、7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>紫羅蘭色</translation>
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
        <translation>您天生散發磁石般的魅力；人們靠近您，是因為您想法獨到，而不是因為您刻意討好。您星座中的持瓶人，為每個口渴的人倒出水來，您的關懷也超越自己的小圈子，延伸到全人類。您的現代守護星天王星是發明與靈光乍現之星，您很快就能看出一台新機器或一個新想法會如何改變日常生活。您的傳統守護星土星，則為這份靈光增添了條理。無論年齡、財富或出身，您都一視同仁。形形色色的人都能在您廣闊的交友圈中找到一席之地，您也樂於參與挑戰自己觀點的對話。您不怕與眾不同，也鼓勵別人獨立思考。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not make friends very easily, even though acquaintances gather around you at every party; real closeness takes longer, because you keep a cool distance until you are sure of a person. Once you form an opinion, arguments seldom change it. Your eccentric habits can puzzle people, and you may enjoy shocking them a little more than is kind. A new idea can strike like lightning, and you may change the whole plan overnight and expect everyone to follow. You may care more about humanity in general than about the one person who needs you today. Emotional scenes and tears make you uneasy, and pride can stop you from asking for help when you need it.</source>
        <extracomment>Aquarius: negative traits</extracomment>
        <translation>您不太容易交到朋友；儘管每次派對都有一群熟人圍在您身邊，但真正的親近需要更長的時間，因為在確定一個人之前，您都會保持冷淡的距離。您一旦形成看法，任何論證都很難改變它。您古怪的習慣可能令人困惑，而您可能有點太享受讓別人吃驚的感覺。新點子可能像閃電一樣擊中您，您可能一夜之間改變整個計畫，還期待大家都跟上。比起今天需要您的那一個人，您可能更關心全人類。激動的場面和眼淚讓您不自在，自尊心也可能讓您在需要幫助時開不了口。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neptune and Jupiter</source>
        <translation>海王星、木星</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 6</source>
        <translation>2、6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>海綠色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>海藍寶</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very adjusting, friendly and good- natured people. Pisces is the last sign of the zodiac, and tradition says it holds a little of all the others, which may explain how easily you understand people unlike yourself. Your imagination is as wide as the sea of Neptune, your ruler; music, poetry, dance and film can move you to tears. Your compassion is deep and practical: you visit the sick, sit with the lonely and remember people others forget. Animals and strangers trust you at once. Your sign closes the winter, and you carry its quiet hope of spring. The two Fish of your symbol swim opposite ways, and you can live happily in the everyday world and the world of dreams.</source>
        <extracomment>Pisces: positive traits</extracomment>
        <translation>您善於適應、友善又和氣。雙魚座是黃道的最後一個星座，傳統認為它兼具其他所有星座的一點特質，這或許能解釋為什麼您總能輕易理解和您不同的人。您的想像力就像守護星海王星的大海一樣遼闊；音樂、詩歌、舞蹈和電影都能讓您感動落淚。您的同情心深厚而務實：您探望病人、陪伴孤單的人，記得別人遺忘的人。動物和陌生人都會立刻信任您。您的星座為冬天畫下句點，您也帶著冬天那份對春天的靜靜盼望。您象徵中的兩條魚朝相反方向游去，而您在日常世界和夢想世界裡，都能過得一樣快樂。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You want people to sympathize with your personal problems. You may listen to their advice with gratitude and then follow none of it. When life turns harsh, you tend to slip into daydreams or distractions instead of facing it. Like a fish in a current, you can be carried far from where you meant to go, and may drift for years without a plan. You may also play the martyr, giving too much and secretly resenting it.</source>
        <extracomment>Pisces: negative traits</extracomment>
        <translation>您希望別人同情您個人的難處。您可能滿懷感激地聽取別人的建議，然後一項也不照做。生活變得嚴酷時，您往往躲進白日夢或其他消遣，而不是正面面對。就像隨波逐流的魚，您可能被帶到離原本目標很遠的地方，甚至毫無計畫地漂流好幾年。您也可能扮演犧牲者，付出太多，卻在心裡暗暗怨懟。</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/shell/start_up.cpp" line="+88"/>
        <source>Application is already running</source>
        <translation>Zodiquill 已在執行</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/shell/update_reminder.cpp" line="+76"/>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>本軟體可能有可用的更新。
要檢查更新嗎？</translation>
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
        <translation>龍</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>馬</translation>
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
        <translation>雞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>豬</translation>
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
        <translation>牡羊座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taurus</source>
        <translation>金牛座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>雙子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancer</source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>獅子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Virgo</source>
        <translation>處女座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scorpio</source>
        <translation>天蠍座</translation>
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
        <translation>雙魚座</translation>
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
        <translation>無法為此頁面啟動網頁瀏覽器。要檢視該頁面，請在瀏覽器中開啟此網址：
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+72"/>
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>下個月</translation>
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
        <translation>請輸入您的姓名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Specify Your Sex</source>
        <translation>請選擇您的性別</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Select One Option</source>
        <translation>請選擇一個選項</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>請選擇正確的日期！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>請選擇正確的日期！</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select the source file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zodiquill Chinese Zodiac (*.chi)</source>
        <translation>Zodiquill 中國生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiquill Star Signs(*.str)</source>
        <translation>Zodiquill 西洋星座 (*.str)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The record %1 could not be read: %2.</source>
        <translation>無法讀取記錄 %1：%2。</translation>
    </message>
</context>
<context>
    <name>zodiquill::ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.cpp" line="+78"/>
        <source>Save Your Chinese Astrology Result ....</source>
        <translation>儲存您的生肖解讀結果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Your Star Sign Result ....</source>
        <translation>儲存您的星座解讀結果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Text Format (*.chi)</source>
        <translation>Zodiquill 中國生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rich Text Format (*.str)</source>
        <translation>Zodiquill 西洋星座 (*.str)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not saved.
%1</source>
        <translation>記錄未儲存。
%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report was not printed.
%1</source>
        <translation>報告未列印。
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
