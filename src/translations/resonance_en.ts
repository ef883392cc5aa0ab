<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>MOm</source>
            <translation>MΩ</translation>
        </message>
        <message>
            <source>Om</source>
            <translation>Ω</translation>
        </message>
        <message>
            <source>Rхар(sqrt(L/C))</source>
            <translation>Rchar(sqrt(L/C))</translation>
        </message>
        <message>
            <source>kOm</source>
            <translation>kΩ</translation>
        </message>
        <message>
            <source>mOm</source>
            <translation>mΩ</translation>
        </message>
        <message>
            <source>nf</source>
            <translation>nF</translation>
        </message>
        <message>
            <source>uF</source>
            <translation>µF</translation>
        </message>
        <message>
            <source>|Z|;Фаза</source>
            <translation>|Z|;Phase</translation>
        </message>
        <message>
            <source>Вывод Ic/I0  и фазы</source>
            <translation>Plot Ic/I0 and phase</translation>
        </message>
        <message>
            <source>Вывод Uc/U0  и фазы</source>
            <translation>Plot Uc/U0 and phase</translation>
        </message>
        <message>
            <source>Вывод | Z |  и Ic/I0</source>
            <translation>Plot | Z | and Ic/I0</translation>
        </message>
        <message>
            <source>Вывод | Z |  и Uc/U0</source>
            <translation>Plot | Z | and Uc/U0</translation>
        </message>
        <message>
            <source>Вывод | Z |  и фазы</source>
            <translation>Plot | Z | and phase</translation>
        </message>
        <message>
            <source>Г</source>
            <translation>H</translation>
        </message>
        <message>
            <source>Гц</source>
            <translation>Hz</translation>
        </message>
        <message>
            <source>Единицы измерения</source>
            <translation>Units</translation>
        </message>
        <message>
            <source>Лин. шкала частоты</source>
            <translation>Linear frequency scale</translation>
        </message>
        <message>
            <source>Лог. шкала частоты</source>
            <translation>Logarithmic frequency scale</translation>
        </message>
        <message>
            <source>МГц</source>
            <translation>MHz</translation>
        </message>
        <message>
            <source>Модуль Z</source>
            <translation>|Z|</translation>
        </message>
        <message>
            <source>Модуль Z и Отнош. U1/U0</source>
            <translation>|Z| and U1/U0 ratio</translation>
        </message>
        <message>
            <source>Модуль Z и модуль общего тока</source>
            <translation>|Z| and common current magnitude</translation>
        </message>
        <message>
            <source>Модуль Z и отношение Ic/I0.</source>
            <translation>|Z| and Ic/I0 ratio.</translation>
        </message>
        <message>
            <source>Модуль Z и отношение Uc/U0.</source>
            <translation>|Z| and Uc/U0 ratio.</translation>
        </message>
        <message>
            <source>Модуль Z и фаза U1(отн. U0)</source>
            <translation>|Z| and phase U1 (relative to U0)</translation>
        </message>
        <message>
            <source>Модуль Z и фаза напряж. на контуре (отн. тока).</source>
            <translation>|Z| and phase of the circuit voltage (relative to the current).</translation>
        </message>
        <message>
            <source>Модуль Z и фаза общего тока (от U0)</source>
            <translation>|Z| and common current phase (from U0)</translation>
        </message>
        <message>
            <source>Модуль общего тока</source>
            <translation>Common current |I|</translation>
        </message>
        <message>
            <source>Модуль общего тока и фаза общего тока</source>
            <translation>Common current magnitude and phase</translation>
        </message>
        <message>
            <source>Отнош. Ic/I0 и фаза напряж. на контуре (отн. тока).</source>
            <translation>Ic/I0 ratio and phase of the circuit voltage (relative to the current).</translation>
        </message>
        <message>
            <source>Отнош. Uc/U0 и фаза напряж. на контуре (отн. тока).</source>
            <translation>Uc/U0 ratio and phase of the circuit voltage (relative to the current).</translation>
        </message>
        <message>
            <source>Отношение Ic/I0</source>
            <translation>Ic/I0 ratio</translation>
        </message>
        <message>
            <source>Отношение U1/U0</source>
            <translation>U1/U0 ratio</translation>
        </message>
        <message>
            <source>Отношение U1/U0 и модуль общего тока</source>
            <translation>U1/U0 ratio and common current magnitude</translation>
        </message>
        <message>
            <source>Отношение U1/U0 и фаза общего тока (от U0)</source>
            <translation>U1/U0 ratio and common current phase (from U0)</translation>
        </message>
        <message>
            <source>Отношение Uc/U0</source>
            <translation>Uc/U0 ratio</translation>
        </message>
        <message>
            <source>Фаза</source>
            <translation>Phase</translation>
        </message>
        <message>
            <source>Фаза U1</source>
            <translation>Phase U1</translation>
        </message>
        <message>
            <source>Фаза напряж.</source>
            <translation>Voltage phase</translation>
        </message>
        <message>
            <source>Фаза напряж. U1(отн. U0) и модуль общего тока</source>
            <translation>Phase U1 (relative to U0) and common current magnitude</translation>
        </message>
        <message>
            <source>Фаза напряж. U1(отн. U0) и отношение U1/U0</source>
            <translation>Phase U1 (relative to U0) and U1/U0 ratio</translation>
        </message>
        <message>
            <source>Фаза напряж. U1(отн. U0) и фаза общего тока (от U0)</source>
            <translation>Phase U1 (relative to U0) and common current phase (from U0)</translation>
        </message>
        <message>
            <source>Фаза общего тока (от U0)</source>
            <translation>Common current phase (from U0)</translation>
        </message>
        <message>
            <source>Формулы</source>
            <translation>Formulas</translation>
        </message>
        <message>
            <source>кГц</source>
            <translation>kHz</translation>
        </message>
        <message>
            <source>мГ</source>
            <translation>mH</translation>
        </message>
        <message>
            <source>мГц</source>
            <translation>mHz</translation>
        </message>
        <message>
            <source>мкГ</source>
            <translation>µH</translation>
        </message>
        <message>
            <source>нГ</source>
            <translation>nH</translation>
        </message>
        <message>
            <source>рад</source>
            <translation>rad</translation>
        </message>
        <message>
            <source>рад/с</source>
            <translation>rad/s</translation>
        </message>
    </context>
</TS>
